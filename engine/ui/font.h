#pragma once
// TrueType faces through SDL2_ttf, one per file and pixel size, each with a glyph atlas baked on
// demand: white RGBA with the coverage in alpha, so a text's colour tints it. Texts ask for the
// size they are drawn at in drawable pixels, so glyphs are never stretched.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/math/math.h"
#include "engine/render/texture.h"

struct _TTF_Font;

namespace ws {

struct Glyph {
    int advance = 0;
    bool baked = false;
    // The bitmap in the atlas, in atlas pixels (row 0 at the bottom); empty for a blank glyph.
    int x = 0, y = 0, width = 0, height = 0;
    // The bitmap's lower-left corner relative to the pen on the baseline.
    int offsetX = 0, offsetY = 0;
};

class Font {
public:
    // Null, with the reason in `error`, when the file cannot be opened as a face.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }  // negative, below the baseline
    int lineSkip() const { return lineSkip_; }

    // Metrics only: measuring text bakes nothing.
    int Advance(char32_t codepoint);
    int Kerning(char32_t previous, char32_t codepoint);
    // The glyph with its bitmap in the atlas.
    const Glyph& Bake(char32_t codepoint);

    // Null until the first glyph is baked.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Vector2Int atlasSize() const;

private:
    Font() = default;
    Glyph& Entry(char32_t codepoint);
    bool Reserve(int w, int h, int& x, int& y);

    _TTF_Font* face_ = nullptr;
    int pixelSize_ = 0, ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture2D> texture_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool atlasFull_ = false;
};

// Every face the UI has opened, by name and pixel size.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    std::string fontDirectory = "/usr/share/fonts/truetype/dejavu/";

    // A bare name ("DejaVuSans") is a .ttf in fontDirectory; a name with a '/' is a path. A file
    // that will not open is logged once and gives null from then on.
    Font* Get(const std::string& name, int pixelSize);
    std::string PathOf(const std::string& name) const;

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
    std::set<std::string> failed_;
};

}  // namespace ws
