#pragma once
// How finely the turned surface is sampled. An edge from the cut has a point every pixel or so,
// and a ring at each puts far more vertices on the log than the screen can show; a ring every few
// pixels of profile, and closer where the profile bends, looks the same. Segments round the log
// follow its radius on screen: enough that the rim's polygon stays within a fraction of a pixel
// of a circle.
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace ws {

struct TurningDetail {
    int segments = 50;
    // The side of the squares of profile that get a ring each, in log units; 0 puts a ring at
    // every edge point.
    float ringSpacing = 0;
    // The side of the finer squares in which a bend gets a ring of its own.
    float bendSpacing = 0;

    // Those sides in pixels.
    static constexpr float kRingPixels = 3;
    static constexpr float kBendPixels = 1.5f;
    // Turn of the edge at a point, in degrees, past which it is a bend: a corner the cut's
    // smoothing rounded keeps every point of its curve.
    static constexpr float kBendDegrees = 10;
    // How far the rim's polygon may fall inside the circle, in pixels, and the fewest segments.
    static constexpr float kRimPixels = 0.35f;
    static constexpr int kMinSegments = 16;

    // Every edge point a ring, `segments` round: the kept pieces and exports, seen at any size.
    static TurningDetail Full(int segments) { return {segments, 0, 0}; }
    // For a log of blank radius `radius` shown at `pixelsPerUnit` screen pixels per log unit, with
    // at most `maxSegments` round; no scale (0) gives Full.
    static TurningDetail ForScreen(float pixelsPerUnit, float radius, int maxSegments);

    bool operator==(const TurningDetail&) const = default;
};

// The edge points that become rings, in order: the first, the last, and between them each point
// that enters a new square of ringSpacing, or of bendSpacing where the edge turns more than
// kBendDegrees. Linear in the edge's points.
void SelectRings(std::span<const Vector2> edge, const TurningDetail& detail, std::vector<Vector2>& rings);

}  // namespace ws
