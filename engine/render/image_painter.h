#pragma once
// Filled shapes drawn into a CPU picture with smooth edges, each laid over what is already there.
// The game draws its icons and card pictures with it, so they need no GL context and look the
// same on every device. Coordinates are pixels with y up (row 0 at the bottom, as in Image).
#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

using Path2D = std::vector<Vector2>;
// The colour at a point of the shape (pixel coordinates), for shading and textures.
using ShadeFunction = std::function<Color(Vector2)>;

// Share (0..1) of each pixel of a `width` x `height` grid inside the closed paths, from 4 x 4
// samples a pixel with the even-odd rule: a path inside another cuts a hole. Row-major, bottom row
// first. Non-finite points are skipped.
std::vector<float> PathCoverage(const std::vector<Path2D>& paths, int width, int height);

// Closed outlines of simple shapes, counter-clockwise.
Path2D EllipsePath(Vector2 centre, Vector2 radii, int segments = 48);
Path2D RoundedRectPath(Vector2 min, Vector2 max, float radius, int cornerSegments = 8);

class ImagePainter {
public:
    explicit ImagePainter(Image& image) : image_(image) {}

    void Fill(const Path2D& path, Color color);
    void Fill(const Path2D& path, const ShadeFunction& shade);
    void Fill(const std::vector<Path2D>& paths, const ShadeFunction& shade);

private:
    // `c` over the pixel, weighted by its coverage (straight alpha).
    void Blend(int x, int y, Color c, float coverage);
    Image& image_;
};

}  // namespace ws
