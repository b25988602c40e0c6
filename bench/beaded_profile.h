#pragma once
// The turned log the cut benchmarks work on: `count` outline points along a blank of the game's
// size (9 long, radius 3.5), beads 0.06 deep, so every point stands out from its neighbours by more
// than the simplification takes away.
#include <vector>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

// Screen pixels per log unit where the game shows the piece largest on a 720 x 1280 screen (the
// level logs it as it starts).
inline constexpr float kLathePixelsPerUnit720 = 62;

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
