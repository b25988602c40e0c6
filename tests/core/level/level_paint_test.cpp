#include "core/level/level_paint.h"

#include <gtest/gtest.h>

#include <vector>

namespace ws {
namespace {

// A frame whose texels are board units and whose outline units are two of them, so texel
// positions can be read off the outline: texel = 16 + 2 p.
constexpr LevelPaintFrame kFrame{32, 32, 16};
// Twice as fine, to tell the shade from the line: texel = 32 + 4 p, two texels a board unit.
constexpr LevelPaintFrame kFineFrame{64, 32, 16};
constexpr Color kRed{0.8f, 0.1f, 0.1f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};

const std::vector<Vector2> kSquare{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};

std::vector<Vector2> Rect(Vector2 min, Vector2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

float Alpha(const Image& image, int x, int y) {
    return image.GetPixel(x, y).a;
}

TEST(LevelPaint, AMaskCoversItsLayerInTheBoardsMapping) {
    // A detail from x -2.25 to 2.25 and y 0 to 3: texels 11.5 to 20.5 across, rows 16 to 22 up.
    const LevelPaint paint = PaintLevel(
        kSquare, {8, 8}, {{"body", kRed, kSquare}, {"band", kBlue, Rect({-2.25f, 0}, {2.25f, 3})}}, kFrame);
    ASSERT_EQ(paint.masks.size(), 2u);
    EXPECT_EQ(paint.colors, (std::vector<Color>{kRed, kBlue}));
    const Image& band = paint.masks[1];
    ASSERT_EQ(band.width, 32);
    struct Case {
        int x, y;
        float coverage;
    } cases[] = {
        {16, 18, 1},     // inside
        {16, 12, 0},     // below it: row 0 is the board's lower edge
        {25, 18, 0},     // beside it
        {11, 18, 0.5f},  // the left edge halves texel 11
        {20, 18, 0.5f},  // and the right edge texel 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "texel " << c.x << ", " << c.y);
        EXPECT_NEAR(Alpha(band, c.x, c.y), c.coverage, 0.02f);
        EXPECT_NEAR(band.GetPixel(c.x, c.y).r, c.coverage, 0.02f) << "white where the layer is";
    }
}

TEST(LevelPaint, TheFinishedPictureLaysTheLayersInOrderShadedAndLinedInside) {
    // The square spans texels 16 to 48, the dot 28 to 36.
    const LevelPaint paint = PaintLevel(
        kSquare, {8, 8}, {{"body", kRed, kSquare}, {"dot", kBlue, Rect({-1, -1}, {1, 1})}}, kFineFrame);
    auto near = [](Color a, Color b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.02f))); };
    EXPECT_TRUE(near(paint.full.GetPixel(32, 32), kBlue)) << "the later layer on top";
    EXPECT_TRUE(near(paint.full.GetPixel(40, 24), kRed));
    EXPECT_EQ(Alpha(paint.full, 4, 4), 0) << "nothing outside the shape";

    // Full shade in the groove and just beyond it, fading out 1.8 board units further in.
    EXPECT_GT(Alpha(paint.shadow, 47, 32), 0.9f);
    EXPECT_EQ(Alpha(paint.shadow, 40, 32), 0);
    EXPECT_EQ(Alpha(paint.shadow, 49, 32), 0) << "no shade outside the outline";
    const Color shaded = paint.full.GetPixel(47, 32);
    EXPECT_LT(shaded.r, kRed.r - 0.1f);
    EXPECT_GT(shaded.r, kRed.r * 0.75f) << "shaded once, at the first shadow layer's strength";

    // The outline's line runs one board unit inside it; the dot's line sits on the dot's edge.
    EXPECT_GT(Alpha(paint.decor, 45, 40), 0.3f);
    EXPECT_EQ(Alpha(paint.decor, 47, 40), 0);
    EXPECT_EQ(Alpha(paint.decor, 43, 40), 0);
    EXPECT_GT(Alpha(paint.decor, 35, 32), 0.3f);
    EXPECT_EQ(Alpha(paint.decor, 32, 32), 0);
}

TEST(LevelPaint, AShapeWithoutColoursHasNoMasksButKeepsItsShadeAndLine) {
    const LevelPaint paint = PaintLevel(kSquare, {8, 8}, {}, kFineFrame);
    EXPECT_TRUE(paint.masks.empty());
    EXPECT_GT(Alpha(paint.shadow, 47, 32), 0.9f);
    EXPECT_GT(Alpha(paint.decor, 45, 40), 0.3f);
    EXPECT_EQ(Alpha(paint.full, 32, 32), 0);
}

}  // namespace
}  // namespace ws
