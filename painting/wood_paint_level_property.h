#pragma once
// A colouring board as authored: the pictures' areas, each one or more outlines given as the
// points sampled along its spline, in board units before `offset` and `scale` place them on the
// disc. The loader (wood_paint_level_loader.h) turns every outline clockwise, since that is the
// winding the triangulator fills.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

// An outline, as the points sampled along its spline (closed implicitly).
struct SplinePath {
    std::vector<Vector2> points;
    int sampleCount() const { return static_cast<int>(points.size()); }
};

// One colouring area: the pieces that are painted together (the three centres of the flowers).
struct ColoringAreaProperty {
    std::string name;  // for the log and the bot's report
    Color color{1};    // the author's colour; the player picks their own
    std::vector<SplinePath> paths;
};

struct WoodPaintLevelProperty {
    std::string name;
    Vector2 offset{0};
    float scale = 1;
    Color woodColor{1};
    std::vector<SplinePath> strokePaths;  // kept with the data; the colouring does not read them
    std::vector<ColoringAreaProperty> coloringAreaProperties;
};

using WoodPaintLevels = std::vector<std::shared_ptr<const WoodPaintLevelProperty>>;

}  // namespace ws
