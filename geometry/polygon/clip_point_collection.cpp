/*
 * Lays out the grid and marks points as erased, keeping a running tally. Both Clip overloads hand
 * EraseWhere a squared-distance function. Spawn has to run first: until then there are no points
 * to erase and IsClear is already true.
 */
#include "geometry/polygon/clip_point_collection.h"

#include <string>

#include "engine/log.h"
#include "geometry/polygon/lines.h"

namespace ws {

void ClipPointCollection::Spawn() {
    if (resolution < 0) {
        Log::Warning("ClipPointCollection: resolution " + std::to_string(resolution) +
                     " is negative; no points");
        resolution = 0;
    }
    count = resolution * resolution;
    clipCount = 0;
    points.resize(static_cast<size_t>(count));
    clipBuffers.assign(static_cast<size_t>(count), false);
    // With resolution 3, offset (0, 0) and padding 2, index 5 is column 2, row 1, at (4, 2).
    for (int j = 0; j < resolution; ++j)
        for (int i = 0; i < resolution; ++i)
            points[static_cast<size_t>(i + resolution * j)] =
                offset + Vector2(static_cast<float>(i), static_cast<float>(j)) * padding;
}

template <class DistanceSqr>
void ClipPointCollection::EraseWhere(float radius, DistanceSqr distanceSqr) {
    float limit = radius * radius;
    for (size_t k = 0; k < points.size() && k < clipBuffers.size(); ++k) {
        // Skipping erased points keeps clipCount to one per point however often the tool passes.
        if (clipBuffers[k] || !(distanceSqr(points[k]) < limit)) continue;
        clipBuffers[k] = true;
        ++clipCount;
    }
}

void ClipPointCollection::Clip(Vector2 point, float radius) {
    EraseWhere(radius, [point](Vector2 p) {
        Vector2 d = p - point;
        return glm::dot(d, d);
    });
}

void ClipPointCollection::Clip(Vector2 startPoint, Vector2 endPoint, float radius) {
    // Equal end points act like the single-point version.
    Segment segment(startPoint, endPoint);
    EraseWhere(radius, [&segment](Vector2 p) { return segment.GetDistanceSqr(p); });
}

}  // namespace ws
