#pragma once
// The cutter's footprint on the board: a capsule swept between two points, or a circle, as a
// polygon the board can clip with. Plain geometry, so the cutter component and the benchmarks
// share it.
#include "carving/board/clip_shape.h"

namespace ws {

// The line through a capsule's two ends, and how far from it a block may lie and still be touched.
struct TouchLineOverlapCheck {
    float a = 0, b = 0;  // unit normal of the segment
    float c = 0;         // line offset
    float angle = 0;     // direction of the segment, degrees
    float dividend = 0;  // divisor of the block size in the overlap test

    TouchLineOverlapCheck() = default;
    TouchLineOverlapCheck(Vector2 p1, Vector2 p2);
    float GetDistance(Vector2 p) const;
};

class CapsuleClipShape : public IClip {
public:
    float radius = 0.6f;
    int segmentCount = 10;

    // A half circle behind `begin` and one ahead of `end`, clockwise: segmentCount + 2 points. Two
    // equal points (or a segment too short to have a direction) build the circle instead; a point
    // that is not a number builds nothing.
    void BuildVertices(Vector2 begin, Vector2 end);
    // segmentCount points around `center`, started at the last capsule's direction.
    void BuildVertices(Vector2 center);

    ClipBounds GetBounds() const override;
    const ClipperLib::Path& GetVertices() override { return vertices_; }
    bool CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const override;

    bool isSinglePoint() const { return isSinglePoint_; }
    Vector2 currentPosition() const { return currentPosition_; }
    Vector2 previousPosition() const { return previousPosition_; }
    const TouchLineOverlapCheck& touchLine() const { return touchLine_; }

private:
    TouchLineOverlapCheck touchLine_;
    ClipperLib::Path vertices_;
    Vector2 currentPosition_{0}, previousPosition_{0};
    bool isSinglePoint_ = true;
};

// A circle that starts at the bottom and runs clockwise; tested against blocks by its box.
class CircleClipShape : public IClip {
public:
    Vector2 center{0};
    float radius = 0.6f;
    int segmentCount = 10;

    ClipBounds GetBounds() const override;
    const ClipperLib::Path& GetVertices() override;
    bool CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const override;

private:
    ClipperLib::Path vertices_;
};

}  // namespace ws
