// The colouring step on a real GL context: the areas it makes, the brush under the finger, the
// paint that spreads and settles, and what Clear, a new colour and Next leave behind.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "painting/color_paint_ui_view.h"
#include "tests/painting/painting_fixture.h"

namespace ws {
namespace {

using WoodPaintColoringStepTest = PaintingFixture;

// Plays a level of two squares on a GL context and follows the paint from the finger to the
// textures. Paint starts as growing dots that show in the current area, and after about a second
// they settle into the bridge texture. Tests lay dots directly with Dab when only the paint
// matters, and use the pointer when the brush or the touch itself is checked. The textures are
// read back for alpha, so a test must first run the frames in which the paint is drawn.
TEST_F(WoodPaintColoringStepTest, AreasFollowTheLevelAndOneWithoutOutlinesIsLeftOut) {
    Play(TwoSquares());
    ASSERT_EQ(step->colorPolygons.size(), 2u);
    EXPECT_EQ(Area(0).gameObject().name(), "Area left");
    EXPECT_EQ(Area(1).gameObject().name(), "Area right");
    EXPECT_EQ(Area(1).lowerPoint, Vector2(1, -1));
    EXPECT_EQ(Area(1).size, Vector2(2, 2));
    EXPECT_GT(Area(1).gameObject().GetComponent<MeshRenderer>()->sortingOrder,
              Area(0).gameObject().GetComponent<MeshRenderer>()->sortingOrder)
        << "a later area lies over an earlier one";
    EXPECT_EQ(step->polygonIndex, 0);
    EXPECT_TRUE(step->colorPaintView->IsShowing());
}

TEST_F(WoodPaintColoringStepTest, PaintGrowsForASecondThenSettlesIntoTheArea) {
    Play(TwoSquares());
    Dab({-2, 0});
    // The stroke is 0.1 long with a dot every 0.02, which makes 6, or 5 if the division rounds
    // down.
    const size_t laid = step->spreadPaintDots().size();
    ASSERT_GE(laid, 5u);
    RunFor(0.5);
    EXPECT_EQ(step->spreadPaintDots().size(), laid) << "still growing";
    // Dots grow from 0.36 to 0.54 in a second, so half a second brings them to 0.45.
    EXPECT_NEAR(step->spreadPaintDots().front().radius, 0.45f, 0.01f);
    EXPECT_GT(AlphaAt(Area(0), {-2, 0}), 200) << "a growing dot shows in the area";
    LetItSettle();
    EXPECT_TRUE(step->spreadPaintDots().empty());
    EXPECT_GT(MaxAlpha(Graphics::ReadPixels(step->bridgeRenderTexture())), 200) << "settled into the bridge";
    EXPECT_GT(AlphaAt(Area(0), {-2, 0}), 200);
    EXPECT_GT(AlphaAt(Area(0), {-2, 0.45f}), 100) << "grown to about 0.54";
    EXPECT_EQ(AlphaAt(Area(0), {-2, 0.75f}), 0) << "and no further";
}

TEST_F(WoodPaintColoringStepTest, ClearTakesThePaintAwayForGood) {
    Play(TwoSquares());
    Dab({-2, 0});
    LetItSettle();
    Dab({-1.5f, 0.5f});  // and one still growing
    RunFor(0.2);
    ASSERT_GT(AlphaAt(Area(0), {-2, 0}), 200);
    step->ClearTexture();
    // Longer than a dot takes to grow and settle, so one that survived the clearing would have
    // left its mark by now.
    RunFor(1.5);
    EXPECT_EQ(MaxAlpha(Graphics::ReadPixels(Area(0).renderTexture)), 0) << "nothing comes back";
}

TEST_F(WoodPaintColoringStepTest, ANewColourStartsTheAreaOverAndKeepsTheAlpha) {
    Play(TwoSquares());
    // An alpha other than 1 shows whether choosing a colour keeps it: the blue chosen below comes
    // with alpha 1.
    step->drawScreenSpaceMaterial->SetColor(Color(1, 0, 0, 0.8f));
    Dab({-2, 0});
    LetItSettle();
    step->OnSelectColor(Color(0, 0, 1, 1));
    RunFor(0.2);
    EXPECT_EQ(step->drawScreenSpaceMaterial->color(), Color(0, 0, 1, 0.8f));
    // The paint had already settled, so the new colour must empty what is stored and not just drop
    // the growing dots.
    EXPECT_EQ(MaxAlpha(Graphics::ReadPixels(Area(0).renderTexture)), 0);
    // Through the strip: its swatch's colour, the alpha kept.
    Frame();
    ASSERT_TRUE(TapOn("Button Color 3"));
    const Color swatch = DefaultPaintColors()[3];
    EXPECT_EQ(step->drawScreenSpaceMaterial->color(), Color(swatch.r, swatch.g, swatch.b, 0.8f));
}

TEST_F(WoodPaintColoringStepTest, EveryAreaStartsClean) {
    Play(TwoSquares());
    Dab({-2, 0});  // the middle of the left square
    LetItSettle();
    step->NextStep();
    ASSERT_EQ(step->polygonIndex, 1);
    RunFor(0.5);
    // The bridge is shared by the areas, so paint left in it from the left square would show up
    // here.
    EXPECT_EQ(MaxAlpha(Graphics::ReadPixels(Area(1).renderTexture)), 0) << "the left's paint stays there";
    EXPECT_GT(AlphaAt(Area(0), {-2, 0}), 200);
    Dab({2, 0});
    LetItSettle();
    EXPECT_GT(AlphaAt(Area(1), {2, 0}), 200);
    // About 0.99 from where the left dab began, out of reach of its dots, which end at 0.54. Paint
    // here would have come from elsewhere.
    EXPECT_EQ(AlphaAt(Area(0), {-2.7f, -0.7f}), 0) << "the right's paint stays in the right";
}

TEST_F(WoodPaintColoringStepTest, NextOnTheLastAreaEndsTheColouringAndShowsTheFinishedCard) {
    int evaluations = 0;
    Play(TwoSquares());
    handler->OnEvaluate = [&] { ++evaluations; };
    step->NextStep();
    // The step only marks itself complete. The handler gets a frame to notice and move on.
    Frame();
    EXPECT_FALSE(step->isCompleted);
    step->NextStep();
    Frame();
    EXPECT_TRUE(step->isCompleted);
    EXPECT_EQ(handler->currentStep(), handler->stepEvaluate);
    // Counted to make sure that the finished card is announced once and not on every frame after.
    EXPECT_EQ(evaluations, 1);
    EXPECT_FALSE(step->colorPaintView->IsShowing());
    EXPECT_TRUE(world.Find("Button Next Board") && world.Find("Button Go Home")) << "never a dead end";
}

TEST_F(WoodPaintColoringStepTest, ABoardWithNoAreasEndsTheColouringAtOnce) {
    auto level = std::make_shared<WoodPaintLevelProperty>();
    // The list isn't empty, but its one entry has no outline, so no area is made and there is
    // nothing to wait for.
    level->coloringAreaProperties = {{"nothing", Colors::White, {}}};
    Play(level);
    Frame();
    EXPECT_TRUE(step->isCompleted);
    EXPECT_EQ(handler->currentStep(), handler->stepEvaluate);
}

TEST_F(WoodPaintColoringStepTest, LeavingTheLevelGivesEveryTextureBack) {
    Play(TwoSquares());
    // Counted while the level still holds its textures, so the difference afterwards is what it
    // returned to the pool.
    const int pooled = RenderTexture::temporaryPoolSize();
    world.Destroy(handler->gameObject());
    // Destruction is carried out by the frame, and the textures go back then.
    Frame();
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), pooled + 3) << "two areas and the bridge";
}

TEST_F(WoodPaintColoringStepTest, TheBrushKeepsItsDistanceFromTheFingerAndEasesAfterIt) {
    Play(TwoSquares());
    const Vector3 rest = step->brushPosition();
    Down(OnScreen({-2, 0}));
    Frame();
    EXPECT_TRUE(step->canPaint());
    Move(OnScreen({-1, 0}));
    Frame();
    const Vector3 eased = step->brushPosition();
    // The finger went 1 unit, and a third of that is about 0.33. The bounds shut out both a brush
    // that jumps and one that stays put.
    EXPECT_GT(eased.x - rest.x, 0.2f);
    EXPECT_LT(eased.x - rest.x, 0.5f) << "a third of the way in a frame";
    RunFor(0.5);
    // The brush began away from the finger and moved by the same 1 unit, so the gap between them
    // is kept.
    EXPECT_NEAR(step->brushPosition().x - rest.x, 1, 0.02f) << "the finger's travel, not its place";
    EXPECT_FALSE(step->spreadPaintDots().empty());
    Up(OnScreen({-1, 0}));
    Frame();
    EXPECT_FALSE(step->canPaint());
}

TEST_F(WoodPaintColoringStepTest, ACancelledTouchEndsTheStroke) {
    Play(TwoSquares());
    Down(OnScreen({-2, 0}));
    Frame();
    Move(OnScreen({-1.5f, 0}));
    Frame();
    world.input().Queue({PointerAction::Cancel, 0, OnScreen({-1.5f, 0})});
    Frame();
    EXPECT_FALSE(step->canPaint());
    // Lets the easing die out first, because the position is compared exactly further down.
    RunFor(1.5);
    const Vector3 stopped = step->brushPosition();
    Move(OnScreen({2, 0}));  // a stray move of no finger paints nothing
    RunFor(0.2);
    EXPECT_EQ(step->brushPosition(), stopped);
}

TEST_F(WoodPaintColoringStepTest, AFingerThatBarelyMovesLaysNoPaint) {
    Play(TwoSquares());
    Down(OnScreen({-2, 0}));
    Frame();
    // A move of only 0.01 units. Holding the finger there for 0.3 seconds must not add up to paint
    // either.
    Move(OnScreen({-2.01f, 0}));
    RunFor(0.3);
    EXPECT_TRUE(step->spreadPaintDots().empty());
}

TEST_F(WoodPaintColoringStepTest, ATouchOnTheColourStripIsNotAStroke) {
    Play(TwoSquares());
    // The strip needs a frame to be laid out before its button's centre can be asked for.
    Frame();
    Down(CentreOf("Button Clear"));
    Frame();
    EXPECT_FALSE(step->canPaint());
}

}  // namespace
}  // namespace ws
