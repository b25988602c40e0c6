// Every shipped outline, grooved once round by the carving cutter and by the laser, splits its
// board so that what stays is the shape itself, give or take the groove's inner half.
#include <gtest/gtest.h>

#include <string>

#include "carving/board/board_grid.h"
#include "carving/board/capsule_clip_shape.h"
#include "carving/cut/carve_path.h"
#include "core/level/collection_loader.h"
#include "engine/math/random.h"

namespace ws {
namespace {

double Area(const std::vector<Vector2>& closed) {
    double twice = 0;
    for (size_t k = 0; k + 1 < closed.size(); ++k)
        twice += double(closed[k].x) * closed[k + 1].y - double(closed[k + 1].x) * closed[k].y;
    return std::abs(twice) / 2;
}

// The share of the outline's area the board keeps after the cutter ran the path in steps of `step`.
double KeptAfterGroove(const LevelProperty& level, float cutterDiameter, float step) {
    BoardGrid board;
    board.Initialize({});
    const Vector2 middle(board.width() / 2, board.height() / 2);
    const float scale = CarvePath::ShapeScale(level);
    board.CalculateCenterBlockIndex(middle + level.center * scale);
    const std::vector<Vector2> shape = CarvePath::BuildShapePoints(level);
    std::vector<Vector2> path = CarvePath::BuildCutPath(shape, board.width());
    CapsuleClipShape cutter;
    cutter.radius = cutterDiameter / 2;
    Random random(1);
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const Vector2 a = path[k] + middle, b = path[k + 1] + middle;
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / step));
        for (int i = 0; i < steps; ++i) {
            cutter.BuildVertices(a + (b - a) * (float(i) / steps), a + (b - a) * (float(i + 1) / steps));
            if (board.ExecuteClip(cutter, ClipType::Difference)) board.SplitRegions(random);
        }
    }
    return board.MaterialArea() / Area(shape);
}

TEST(EveryOutlineSplit, TheGrooveKeepsTheShapeOnEveryShippedLevel) {
    struct Cutter {
        const char* mode;
        float diameter, step;
    };
    for (Cutter c : {Cutter{"carving", 1.2f, 5.0f / 60}, Cutter{"laser", 0.5f, 9.0f / 60}}) {
        const LevelCollection levels =
            LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/" + c.mode);
        ASSERT_FALSE(levels.levelPrefabs.empty()) << c.mode;
        for (const auto& level : levels.levelPrefabs) {
            SCOPED_TRACE(std::string(c.mode) + " " + level->name);
            const double kept = KeptAfterGroove(*level, c.diameter, c.step);
            EXPECT_GT(kept, 0.75);
            EXPECT_LT(kept, 1.1);
        }
    }
}

}  // namespace
}  // namespace ws
