/*
 * Scores a stepped piece against a plain cylinder, passes the two kinds of miss to the view, and
 * reads pixels back through the view's own point-to-pixel mapping to check which colour each
 * region got.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/image.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/ui/ui_fixture.h"
#include "woodturning/evaluate/cut_miss_view.h"
#include "woodturning/evaluate/woodturning_accuracy.h"

namespace ws {
namespace {

struct CutMissViewTest : UIFixture {};

float ColorDistance(Color a, Color b) {
    // Only red, green and blue are compared; a difference in alpha doesn't count.
    return glm::length(Vector3(a) - Vector3(b));
}

// A cylinder of radius 4 turned too thick on the left half and too deep on the right.
TEST_F(CutMissViewTest, ShowsEachKindOfMissInItsOwnColourOnBothHalves) {
    // The target's radius is 3; the piece's is 4 for x below 0 and 2 above, so the misses are the
    // bands 3 to 4 on the left and 2 to 3 on the right.
    const std::vector<Vector2> target = {{-5, 0}, {-5, -3}, {5, -3}, {5, 0}};
    const std::vector<Vector2> piece = {{-5, 0}, {-5, -4}, {0, -4}, {0, -2}, {5, -2}, {5, 0}};
    Random random(1);
    const WoodturningAccuracy result = CalculateWoodturningAccuracy(piece, target, nullptr, &random);

    Canvas& canvas = MakeCanvas();
    CutMissView& view = MakeCutMissView(world, &canvas.transform(), Vector2(0), Vector2(400, 200));
    EXPECT_FALSE(view.image->enabled());
    view.Show(piece, target, result.leftOn, result.cutTooDeep);
    ASSERT_TRUE(view.image->enabled());
    ASSERT_TRUE(view.image->texture);
    const Image& picture = view.picture();
    if (const char* shot = std::getenv("WOODSHOP_MISS_SHOT")) picture.SavePng(shot);
    ASSERT_EQ(picture.width, 400);
    ASSERT_EQ(picture.height, 200);

    auto at = [&](Vector2 p) {
        const Vector2 px = view.ToPixel(p);
        return picture.GetPixel(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    // The outlines lie at y <= 0 only, so side -1 samples the mirrored half above the axis.
    for (float side : {1.0f, -1.0f}) {
        EXPECT_LT(ColorDistance(at({-2.5f, -3.5f * side}), CutMissView::kLeftOnColor), 0.05f) << side;
        EXPECT_LT(ColorDistance(at({2.5f, -2.5f * side}), CutMissView::kCutTooDeepColor), 0.05f) << side;
        EXPECT_LT(ColorDistance(at({2.5f, -1 * side}), CutMissView::kPieceColor), 0.05f) << side;
    }
    // Beyond the piece and the target the picture stays clear, for the screen's card to show.
    EXPECT_EQ(at({0, -4.4f}).a, 0);
}

}  // namespace
}  // namespace ws
