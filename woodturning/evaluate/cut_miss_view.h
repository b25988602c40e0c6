#pragma once
// Where the cut went wrong, as a small picture for the completion screen: the finished piece as
// the player saw it on the lathe (both halves), the wood left on where the target has none in
// amber and the wood cut away where the target has some in blue, under the target's outline.
// The picture is drawn on the CPU, so it needs no camera and looks the same everywhere.
#include <memory>
#include <span>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

class RawImage;
class Texture2D;
class Transform;
class World;

class CutMissView : public Component {
public:
    static inline const Color kPieceColor{0.93f, 0.8f, 0.6f, 1};
    static inline const Color kLeftOnColor{1.0f, 0.66f, 0.1f, 1};
    static inline const Color kCutTooDeepColor{0.2f, 0.55f, 0.95f, 1};
    static inline const Color kTargetLineColor{0.32f, 0.2f, 0.11f, 1};

    RawImage* image = nullptr;
    // Picture size in pixels; the builder takes the rect's size.
    int pixelWidth = 480;
    int pixelHeight = 240;

    // All in the log's frame, below the axis (r <= 0), as the accuracy measures them. The picture
    // fits the outlines with a margin, the axis through its middle.
    void Show(std::span<const Vector2> profileOutline, std::span<const Vector2> targetOutline,
              const std::vector<std::vector<Vector2>>& leftOn,
              const std::vector<std::vector<Vector2>>& cutTooDeep);

    // The last picture drawn.
    const Image& picture() const { return picture_; }
    // Where a point of the log's frame lands in the picture (pixels, y up), for the upper half.
    Vector2 ToPixel(Vector2 p) const;

private:
    Image picture_;
    std::shared_ptr<Texture2D> texture_;
    Vector2 origin_{0};  // the log-frame point at the picture's centre
    float scale_ = 1;    // pixels per log unit
};

// A picture of `size` reference units centred `center` from the parent's centre, empty until Show.
CutMissView& MakeCutMissView(World& world, Transform* parent, Vector2 center, Vector2 size);

}  // namespace ws
