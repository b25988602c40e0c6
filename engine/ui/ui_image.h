#pragma once
// A sprite, or a plain colour when there is none, drawn over its rect: whole, nine-sliced for
// panels that stretch, or filled part way for progress bars and radial timers. (Named UIImage:
// Image is already the CPU-side picture.)
#include <memory>

#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace ws {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts, per method.
namespace FillOrigin {
enum Horizontal { Left = 0, Right = 1 };
enum Vertical { Bottom = 0, Top = 1 };
enum Radial360 { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };
}  // namespace FillOrigin

class UIImage : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    // Shrinks the drawn picture to the sprite's proportions inside the rect (Simple and Filled).
    bool preserveAspect = false;
    // Sliced: untouched borders in sprite pixels (left, bottom, right, top); a sprite pixel is a
    // reference unit at 100 pixels per unit.
    Vector4 sliceBorder{0};

    std::shared_ptr<Texture> mainTexture() const override { return sprite ? sprite->texture : nullptr; }
    void PopulateMesh(UIMeshWriter& writer) override;

    // The rect the picture fills, after preserveAspect.
    Rect DrawRect() const;

private:
    Rect SpriteUV() const { return sprite ? sprite->uvRect : Rect{0, 0, 1, 1}; }
    void AddSliced(UIMeshWriter& writer, const Rect& r, Color c) const;
    void AddFilled(UIMeshWriter& writer, const Rect& r, Color c) const;
    void AddRadial(UIMeshWriter& writer, const Rect& r, Color c) const;
};

}  // namespace ws
