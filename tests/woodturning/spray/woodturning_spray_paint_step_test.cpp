// The spray step on the lathe: the can sprays where the finger is on the piece, never through
// the panel; a stroke ends however the finger leaves; a reset wipes the paint and DONE keeps it.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider3d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/woodturning/spray/spray_fixture.h"
#include "woodturning/painting/color_painter.h"
#include "woodturning/painting/painter.h"
#include "geometry/mesh/spray_can_skin.h"
#include "woodturning/spray/spray_brush.h"

namespace ws {
namespace {

using SprayStepTest = SprayStepFixture;

// A swatch of the colour row, under the player's thumb.
Vector2 PanelButtonPx(World& world) {
    GameObject* swatch = world.Find("Color color_white");
    EXPECT_NE(swatch, nullptr);
    const auto corners = swatch->GetComponent<RectTransform>()->GetWorldCorners();
    return Vector2(corners[0] + corners[2]) / 2.0f;
}

TEST_F(SprayStepTest, BeginStandsThePieceUpAndHandsOverTheCan) {
    step->Begin();
    EXPECT_FALSE(step->gameObjectUI->activeSelf());
    EXPECT_FALSE(step->sprayPainter->gameObject().activeSelf());
    for (int i = 0; i < 70; ++i) StepFrame();
    EXPECT_TRUE(step->gameObjectUI->activeSelf());
    EXPECT_TRUE(step->sprayPainter->gameObject().activeSelf());
    EXPECT_FALSE(step->isUsingFinger);
    // Upright: the axis runs up the screen, the piece where the step puts it.
    EXPECT_NEAR(std::abs(step->subjectRight.y), 1, 1e-3f);
    const Vector3 at = set.wood->transform().localPosition();
    EXPECT_NEAR(glm::length(at - step->targetPosition), 0, 1e-3f);
}

TEST_F(SprayStepTest, TheCanPaintsThePieceUnderTheFinger) {
    BeginAndSettle();
    ASSERT_EQ(PaintedTexels(), 0);
    Down(PieceOnScreen());
    for (int i = 0; i < 20; ++i) StepFrame();  // held still: every frame sprays
    EXPECT_TRUE(step->isRaycastHit);
    EXPECT_TRUE(step->sprayPainter->isPainting);
    EXPECT_TRUE(step->sprayPainter->sprayParticleSystem->isPlaying());
    EXPECT_GE(step->uvSpace.stampCount(), 19);
    const Image paint = Graphics::ReadPixels(mainTexture);
    EXPECT_GT(PaintedTexels(paint), 200);
    // The first colour of the row is on the can: white.
    Color brightest(0);
    for (int y = 0; y < paint.height; ++y)
        for (int x = 0; x < paint.width; ++x)
            if (paint.GetPixel(x, y).a > brightest.a) brightest = paint.GetPixel(x, y);
    EXPECT_GT(brightest.r, 0.9f);
    EXPECT_GT(brightest.b, 0.9f);

    Up(PieceOnScreen());
    StepFrame();
    EXPECT_FALSE(step->isSpraying);
    EXPECT_FALSE(step->sprayPainter->isPainting);
}

TEST_F(SprayStepTest, ATouchOnThePanelSpraysNothing) {
    BeginAndSettle();
    Down(PanelButtonPx(world));
    for (int i = 0; i < 10; ++i) StepFrame();
    EXPECT_EQ(step->uvSpace.stampCount(), 0);
    EXPECT_FALSE(step->sprayPainter->isPainting);
    EXPECT_EQ(PaintedTexels(), 0);
}

// However the finger leaves (onto the panel, or the touch gate closing under it), the puff, the
// hiss and the buzz stop and the can heads back to rest.
TEST_F(SprayStepTest, AStrokeEndsWhenTheFingerLeavesForThePanelOrTheGateCloses) {
    struct Case {
        const char* name;
        bool viaPanel;
    };
    for (const Case c : {Case{"slides onto the panel", true}, Case{"touch gate closes", false}}) {
        SCOPED_TRACE(c.name);
        BeginAndSettle();
        Down(PieceOnScreen());
        for (int i = 0; i < 5; ++i) StepFrame();
        ASSERT_TRUE(step->sprayPainter->isPainting);
        ASSERT_TRUE(step->sprayPainter->sfx->isPlaying() || step->sprayPainter->sfx->clip);
        if (c.viaPanel)
            Move(PanelButtonPx(world));
        else
            TouchUtility::SetEnabled(false);
        StepFrame();
        EXPECT_FALSE(step->isSpraying);
        EXPECT_FALSE(step->sprayPainter->isPainting);
        EXPECT_FALSE(step->sprayPainter->sprayParticleSystem->isEmitting());
        EXPECT_FALSE(step->sprayPainter->sfx->isPlaying());
        EXPECT_EQ(step->painterTargetPosition, step->RestPose().position);
        TouchUtility::SetEnabled(true);
        Up(PieceOnScreen());
        StepFrame();
        StepFrame();
    }
}

TEST_F(SprayStepTest, TheFingerToolStampsOnlyMovingTouchesAndItsHissEndsWithTheGate) {
    BeginAndSettle();
    step->SetSwitchMode(true);
    EXPECT_FALSE(step->sprayPainter->gameObject().activeSelf());
    const Vector2 from = PieceOnScreen(-1), to = PieceOnScreen(1);
    Down(from);
    StepFrame();
    StepFrame();  // held still
    EXPECT_EQ(step->uvSpace.stampCount(), 0);
    for (int i = 1; i <= 6; ++i) {
        Move(glm::mix(from, to, i / 6.0f));
        StepFrame();
    }
    EXPECT_EQ(step->uvSpace.stampCount(), 6);
    EXPECT_GT(PaintedTexels(), 100);
    TouchUtility::SetEnabled(false);
    StepFrame();
    EXPECT_FALSE(step->audioSourceSpray->isPlaying());
}

TEST_F(SprayStepTest, SwitchingBackPutsTheCanAtTheRightHandRest) {
    BeginAndSettle();
    // Park it on the left first, as a stroke on the left would leave it.
    step->sprayPainter->transform().SetPosition(step->painterStartPointLeft->position());
    step->SetSwitchMode(true);
    EXPECT_FALSE(step->sprayPainter->gameObject().activeSelf());
    step->SetSwitchMode(false);
    EXPECT_TRUE(step->sprayPainter->gameObject().activeSelf());
    const Vector3 right = step->painterStartPointRight->position();
    EXPECT_NEAR(glm::length(step->sprayPainter->transform().position() - right), 0, 1e-4f);
    EXPECT_NEAR(glm::length(step->painterTargetPosition - right), 0, 1e-4f);
    EXPECT_GT(right.x, 0);
}

TEST_F(SprayStepTest, ResetWipesThePaintAndEndKeepsAnExactCopy) {
    BeginAndSettle();
    Down(PieceOnScreen());
    for (int i = 0; i < 10; ++i) StepFrame();
    Up(PieceOnScreen());
    StepFrame();
    ASSERT_GT(PaintedTexels(), 0);

    step->End();
    EXPECT_TRUE(step->isCompleted);
    EXPECT_FALSE(step->gameObjectUI->activeSelf());
    EXPECT_FALSE(step->sprayPainter->gameObject().activeSelf());
    EXPECT_FALSE(step->meshColliderRaycast->gameObject().activeSelf());
    EXPECT_EQ(Graphics::ReadPixels(cachedTexture).pixels, Graphics::ReadPixels(mainTexture).pixels);

    step->ResetState();
    EXPECT_EQ(PaintedTexels(), 0);
}

TEST_F(SprayStepTest, AChosenColourGoesOnBothTools) {
    const Color blue(0.1f, 0.3f, 0.9f, 1);
    step->SetColor(blue);
    EXPECT_EQ(step->fingerPainter->GetColorGradient(), blue);
    EXPECT_EQ(step->sprayPainter->GetColorGradient(), blue);
    EXPECT_EQ(step->sprayPainter->sprayParticleMaterial->properties.GetColor("_Color"), blue);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

// The label shows the paint: a gradient's colours left to right, a plain colour all over.
TEST_F(SprayStepTest, TheCanLabelShowsThePaint) {
    SprayCanSkin& skin = *step->sprayPainter->canSkin;
    step->SetColor(Gradient({{Vector3(1, 0, 0), 0}, {Vector3(0, 0, 1), 1}}, {{1, 0}, {1, 1}}));
    Image label = Graphics::ReadPixels(skin.renderTexture);
    EXPECT_TRUE(testing::Near(label.GetPixel(1, 32), Color(1, 0, 0, 1), 0.06f));
    EXPECT_TRUE(testing::Near(label.GetPixel(62, 32), Color(0, 0, 1, 1), 0.06f));
    step->SetColor(Color(0, 1, 0, 1));
    label = Graphics::ReadPixels(skin.renderTexture);
    for (Vector2Int p : {Vector2Int(1, 1), Vector2Int(32, 32), Vector2Int(62, 62)})
        EXPECT_TRUE(testing::Near(label.GetPixel(p.x, p.y), Color(0, 1, 0, 1)));
}

// The brush fades to nothing inside its border, so the can's cone never paints a hard square.
TEST(SprayBrush, SoftRoundAndClearAtTheBorder) {
    const Image brush = SprayBrush::MakeImage(64);
    EXPECT_NEAR(brush.GetPixel(32, 32).a, 1, 1e-2f);
    for (int i = 0; i < 64; ++i)
        for (Vector2Int p : {Vector2Int(i, 0), Vector2Int(i, 63), Vector2Int(0, i), Vector2Int(63, i)})
            ASSERT_EQ(brush.GetPixel(p.x, p.y).a, 0) << p.x << ", " << p.y;
    EXPECT_EQ(brush.GetPixel(6, 6).a, 0);  // a corner, outside the round puff
}

}  // namespace
}  // namespace ws
