#pragma once
// What the board asks of anything that cuts it: a polygon in board space, a box around it, and a
// quick test that tells which blocks the shape may touch, so a cut clips only those.
#include <polyclipping/clipper.hpp>

#include "engine/math/math.h"

namespace ws {

// Board units.
struct ClipBounds {
    Vector2 lowerPoint{0};
    Vector2 upperPoint{0};
};

class IClip {
public:
    virtual ~IClip() = default;
    virtual ClipBounds GetBounds() const = 0;
    // Board space, integer units; the same list object on every call where the shape keeps one.
    virtual const ClipperLib::Path& GetVertices() = 0;
    // Whether the shape may touch the block of side `blockSize` centred on `blockCenter`.
    virtual bool CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const = 0;
};

// The numbers are the clipping library's own.
enum class ClipType { Intersection = 0, Union = 1, Difference = 2, Xor = 3 };

inline ClipperLib::ClipType ToClipperClipType(ClipType type) {
    return static_cast<ClipperLib::ClipType>(static_cast<int>(type));
}

}  // namespace ws
