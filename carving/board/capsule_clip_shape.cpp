/*
 * Turns a cutter's point or stroke into a clockwise polygon in integer units and tells which
 * blocks it could reach. A capsule build stores end points, line and vertices, and the bounds and
 * overlap test read that state, so the build comes first. The circle shape works from its public
 * fields at each call.
 */
#include "carving/board/capsule_clip_shape.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

namespace {

constexpr float kDegToRad = 0.017453292f;

bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Fewer than three points make no polygon (and none divides the circle by zero).
int Segments(int segmentCount) {
    return std::max(segmentCount, 3);
}

// Shorter than one integer unit: the two ends are one point to the board.
constexpr float kShortestCapsule = 1.0f / ClipperExtension::float2int64;

}  // namespace

// The points must differ, since their distance divides the normal; BuildVertices sends shorter
// segments to the circle.
TouchLineOverlapCheck::TouchLineOverlapCheck(Vector2 p1, Vector2 p2) {
    Vector2 d = p2 - p1;
    float length = glm::length(d);
    a = -d.y / length;
    b = d.x / length;
    c = -(p1.x * a + p1.y * b);
    angle = std::atan2(d.y, d.x) / kDegToRad;
    // Folds the direction so that phi + 45 stays within 45 degrees of 0 or 180, which keeps the
    // divisor between about 0.505 and 0.714. For a block of 3, a horizontal segment adds 5.94 to
    // the reach and a diagonal one 4.2.
    float phi = d.x / d.y < 0 ? angle : -angle;
    dividend = std::abs(std::cos((phi + 45.0f) * kDegToRad)) * 0.71428573f;
}

float TouchLineOverlapCheck::GetDistance(Vector2 p) const {
    return std::abs(c + a * p.x + b * p.y);
}

void CapsuleClipShape::BuildVertices(Vector2 begin, Vector2 end) {
    // Comes before the length test, which a NaN would fail and so go on to build a capsule.
    if (!Finite(begin) || !Finite(end)) {
        vertices_.clear();
        return;
    }
    if (glm::length(end - begin) < kShortestCapsule) {
        BuildVertices(end);
        return;
    }
    isSinglePoint_ = false;
    previousPosition_ = begin;
    currentPosition_ = end;
    vertices_.clear();
    touchLine_ = TouchLineOverlapCheck(begin, end);
    const int segments = Segments(segmentCount);
    const int half = segments / 2;
    const float step = 360.0f / static_cast<float>(segments);
    auto point = [&](Vector2 center, int j) {
        float theta = (touchLine_.angle + 270.0f - step * static_cast<float>(j)) * kDegToRad;
        return ClipperExtension::ToVector2i(center + radius * Vector2(std::cos(theta), std::sin(theta)));
    };
    // The first arc runs from the stroke's right side round behind begin to its left. Index half
    // is used at both ends, which forms the straight side: 10 segments give j 0 to 5, then 5 to
    // 10.
    for (int j = 0; j <= half; ++j) vertices_.push_back(point(begin, j));
    for (int j = half; j <= segments; ++j) vertices_.push_back(point(end, j));
}

void CapsuleClipShape::BuildVertices(Vector2 center) {
    vertices_.clear();
    if (!Finite(center)) return;
    isSinglePoint_ = true;
    previousPosition_ = currentPosition_ = center;
    const int segments = Segments(segmentCount);
    const float step = 360.0f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float theta = (touchLine_.angle + 270.0f - step * static_cast<float>(i)) * kDegToRad;
        vertices_.push_back(
            ClipperExtension::ToVector2i(center + radius * Vector2(std::cos(theta), std::sin(theta))));
    }
}

ClipBounds CapsuleClipShape::GetBounds() const {
    Vector2 low = glm::min(previousPosition_, currentPosition_),
            high = glm::max(previousPosition_, currentPosition_);
    return {low - radius, high + radius};
}

bool CapsuleClipShape::CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const {
    if (isSinglePoint_) {
        Vector2 d = blockCenter - currentPosition_;
        float distanceSquared = glm::dot(d, d);
        // The second test keeps a circle wider than the first allows from missing blocks it cuts.
        float reach = radius + blockSize * 0.70710678f;
        // For blocks of 3 the first test reaches 4.24; the second reaches further once the radius
        // exceeds about 2.12.
        return distanceSquared < 2 * blockSize * blockSize || distanceSquared < reach * reach;
    }
    // Measured to the endless line, so blocks beyond the ends pass too. A horizontal stroke of
    // radius 0.6 takes blocks of 3 within 6.54.
    float distance = std::abs(touchLine_.a * blockCenter.x + touchLine_.b * blockCenter.y + touchLine_.c);
    return distance - radius - blockSize / touchLine_.dividend < 0;
}

ClipBounds CircleClipShape::GetBounds() const {
    return {center - radius, center + radius};
}

// Refills the same list at each call, so a reference kept from earlier shows the new points.
const ClipperLib::Path& CircleClipShape::GetVertices() {
    vertices_.clear();
    if (!Finite(center)) return vertices_;
    const int segments = Segments(segmentCount);
    const float step = 360.0f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float alpha = (-step * static_cast<float>(i) - 90.0f) * kDegToRad;
        vertices_.push_back(
            ClipperExtension::ToVector2i(center + radius * Vector2(std::cos(alpha), std::sin(alpha))));
    }
    return vertices_;
}

bool CircleClipShape::CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const {
    // Strict on both axes: radius 0.6 and a block of 3 need distances under 2.1.
    return std::abs(center.x - blockCenter.x) - radius - blockSize / 2 < 0 &&
           std::abs(center.y - blockCenter.y) - radius - blockSize / 2 < 0;
}

}  // namespace ws
