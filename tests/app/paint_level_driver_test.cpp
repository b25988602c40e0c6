// The painting bot's sweep: on every shipped board it passes close enough to every point of every
// area that a settled dot's solid middle covers it.
#include "app/autoplay/paint_level_driver.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/world.h"
#include "painting/color_polygon.h"
#include "painting/painting_scene.h"
#include "painting/wood_paint_level_loader.h"
#include "tests/painting/painting_fixture.h"

namespace ws {
namespace {

float DistanceToPath(const std::vector<Vector2>& path, Vector2 p) {
    float best = 1e30f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 a = path[i], ab = path[i + 1] - a;
        const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
        best = std::min(best, glm::length(a + ab * t - p));
    }
    return best;
}

TEST(PaintLevelDriver, TheSweepLeavesNoPartOfAnyShippedAreaUnpainted) {
    // The solid middle of a settled dot, inside its soft rim.
    const float reach = 0.54f * 0.8f;
    World world;
    for (const auto& level : LoadWoodPaintLevels(std::string(WOODSHOP_ASSETS_DIR) + "/levels/painting", kPaintBoardRadius))
        for (const ColoringAreaProperty& property : level->coloringAreaProperties) {
            ColorPolygon& area = world.CreateGameObject(property.name).AddComponent<ColorPolygon>();
            std::vector<std::vector<Vector2>> outlines;
            for (const SplinePath& path : property.paths) outlines.push_back(path.points);
            area.GetMesh(outlines);
            const std::vector<Vector2> sweep = PaintLevelDriver::SweepPath(area, Vector2(0));
            EXPECT_EQ(sweep.front(), Vector2(0)) << "it starts on the brush";
            const int n = 48;
            const std::vector<uint8_t> inside = OutlineMask(outlines, area.lowerPoint, area.size, n, n);
            float worst = 0;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    if (inside[static_cast<size_t>(y) * n + x])
                        worst = std::max(worst, DistanceToPath(sweep, area.lowerPoint + area.size * Vector2((x + 0.5f) / n, (y + 0.5f) / n)));
            EXPECT_LT(worst, reach) << level->name << ", " << property.name;
        }
}

// The bot on the shipped first board, through the strip's buttons and one finger, for two areas:
// each gets its own paint and nearly all of its texels take it.
using PaintLevelDriverPlayTest = PaintingFixture;

TEST_F(PaintLevelDriverPlayTest, PaintsAreasWithTheirOwnColourThroughRealTouches) {
    BuildPaintingScene(world, {std::string(WOODSHOP_ASSETS_DIR) + "/levels/painting", {}});
    Frame();
    Frame();
    auto* handler = world.FindObjectOfType<WoodPaintLevelHandler>();
    ASSERT_TRUE(handler);
    WoodPaintColoringStep& colouring = *handler->stepColorPaint;
    PaintLevelDriver driver;
    driver.OnLevelStarted(*handler);
    std::vector<Color> paints;
    for (int frame = 0; frame < 4000 && colouring.polygonIndex < 2; ++frame) {
        const int area = colouring.polygonIndex;
        driver.Drive(world, *handler);
        ASSERT_EQ(driver.Stopped(), "");
        Frame();
        if (colouring.polygonIndex != area) paints.push_back(colouring.drawScreenSpaceMaterial->color());
    }
    nlohmann::json entry;
    driver.Report(entry);
    ASSERT_EQ(entry["covered"].size(), 2u) << entry.dump();
    for (float share : entry["covered"]) EXPECT_GE(share, 0.8f);
    EXPECT_EQ(entry["board"], "flowers");
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_NE(paints[0], paints[1]) << "each area its own colour";
}

}  // namespace
}  // namespace ws
