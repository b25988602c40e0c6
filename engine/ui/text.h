#pragma once
// A label: UTF-8 text in one of the DejaVu faces, sized in reference units and baked at the
// canvas's pixel size so it stays crisp on any phone.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/graphic.h"

namespace ws {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    std::string text;
    // A face in the font folder ("DejaVuSans", "DejaVuSans-Bold") or a path to a .ttf.
    std::string font = "DejaVuSans";
    int fontSize = 40;  // reference units
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    // Picks the largest size between the two that fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Size the text asks for at fontSize: the widest line unwrapped, and the height of all lines
    // wrapped to the current width; in reference units.
    float preferredWidth();
    float preferredHeight();
    // The size drawn after best fit.
    int fontSizeUsed();

    std::shared_ptr<Texture> mainTexture() const override;
    void Prepare() override;
    void PopulateMesh(UIMeshWriter& writer) override;

private:
    struct GlyphQuad {
        Rect local;    // reference units, relative to the pivot
        Rect atlasPx;  // pixels of the font's atlas
    };
    struct Key {
        std::string text, font;
        int fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false;
        TextAnchor alignment{};
        HorizontalWrapMode horizontal{};
        VerticalWrapMode vertical{};
        float lineSpacing = 0, scale = 0;
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };

    float CanvasScale() const;
    Font* FontAt(int size, float scale);
    bool Fits(int size, float scale, const Rect& r);
    void Rebuild();

    Key key_;
    bool built_ = false;
    Font* builtFont_ = nullptr;
    int sizeUsed_ = 0;
    std::vector<GlyphQuad> quads_;
};

}  // namespace ws
