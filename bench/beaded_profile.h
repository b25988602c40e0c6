#pragma once
// The turned log the cut benchmarks work on: `count` outline points along a blank of the game's
// size (9 long, radius 3.5), beads 0.06 deep, so every point stands out from its neighbours by more
// than the simplification takes away.
#include <vector>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

inline ClipperLib::Path BeadedProfile(int count) {
    std::vector<Vector2> points = {{-4.5f, 0}};
    for (int i = 0; i < count; ++i) {
        float x = -4.5f + 9.0f * static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({x, -3.2f + (i % 2 ? 0.03f : -0.03f)});
    }
    points.push_back({4.5f, 0});
    return ClipperExtension::ToPolygon(points, false, false);
}

}  // namespace ws
