// The carving level's stencil spray step on the heart, after the real cut: the paper laid, the
// colours on one a frame, the peel by the player's drag and by itself to the step's end, and what
// the step must never do (hang on bad level data, keep a paint texture it gave back).
#include <gtest/gtest.h>

#include "carving/spray/stencil_paper_controller.h"
#include "carving/spray/tutorial_curl.h"
#include "carving/spray/wood_carve_paint_ui_view.h"
#include "carving/evaluate/wood_carve_evaluate_step.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/transform.h"
#include "tests/carving/cut/carve_level_fixture.h"
#include "tests/carving/spray/spray_step_fixture.h"

namespace ws {
namespace {

// Adds to the shared spray fixture the waiting and dragging that the peel tests need. StartSpray
// has to come first, since these helpers go through the spray pointer it sets.
struct WoodCarveSprayStepTest : SprayStepFixture<CarveLevelFixture, WoodCarveSprayStep> {
    // Runs at most 360 frames, so a step that never gets there fails the assertion instead of
    // looping for ever. ASSERT_TRUE needs the helper to return void.
    void UntilPeel() {
        for (int i = 0; i < 60 * 6 && !spray->isCurlIn; ++i) Frame();
        ASSERT_TRUE(spray->isCurlIn);
    }
    Vector2 ScreenOf(Vector3 world) { return Vector2(spray->camera->WorldToScreenPoint(world)); }
    // The player's drag from the paper's corner along the diagonal, `length` world units.
    void DragCorner(float length, int steps = 30) {
        // The corner is read once, before the press, so each move is measured from where the drag
        // began and not from the corner as it follows. With length 15 and 30 steps the pointer
        // advances 0.5 units a frame. The pointer is left down at the end; a test that needs a
        // release calls Up itself.
        const Vector3 corner = spray->CurlWorldPosition();
        Down(ScreenOf(corner));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(ScreenOf(corner + WoodCarveSprayStep::kDiagonal * (length * i / steps)));
            Frame();
        }
    }
};

TEST_F(WoodCarveSprayStepTest, TheColoursGoOnOneAFrameOnceThePaperIsLaid) {
    StartSpray();
    ASSERT_FALSE(spray->maskTextures.empty());
    EXPECT_EQ(spray->maskColors.size(), spray->maskTextures.size());
    for (int i = 0; i < 60 * 5 && !spray->isPaperShowFinished; ++i) Frame();
    ASSERT_TRUE(spray->isPaperShowFinished);
    EXPECT_TRUE(spray->woodSurfaceMaterial->IsKeywordEnabled("PAINT_ON"));
    EXPECT_TRUE(spray->paperController->gameObject().activeSelf());
    // One texture must go in each frame, so both a stalled frame and one that takes two layers
    // fail here.
    for (size_t left = spray->maskTextures.size(); left > 0; --left) {
        Frame();
        EXPECT_EQ(spray->maskTextures.size(), left - 1);
    }
    // The shadow and decoration layers get up to ten more frames before the peel must be ready.
    for (int i = 0; i < 10 && !spray->isCurlIn; ++i) Frame();
    EXPECT_TRUE(spray->isCurlIn);
    EXPECT_TRUE(spray->shadowTextures.empty());
    EXPECT_TRUE(spray->decorTextures.empty());
}

TEST_F(WoodCarveSprayStepTest, DraggingTheCornerStartsThePeelThatRunsToTheStepsEnd) {
    StartSpray();
    UntilPeel();
    const Vector3 rest = spray->paperController->GetCurlPosition();
    DragCorner(15);
    EXPECT_TRUE(spray->isCurling);
    EXPECT_GT(glm::length(spray->paperController->GetCurlPosition() - rest), 10) << "the corner follows";
    EXPECT_FALSE(spray->peelingByItself()) << "not yet 20 beyond the middle";
    // This drag starts from the corner's new place, so its 30 units add to what the first one
    // gained and carry the corner past the threshold.
    DragCorner(30);
    ASSERT_TRUE(spray->peelingByItself());
    // With the pointer released, only the peel's own motion can bring the step to its end.
    Up(ScreenOf(spray->CurlWorldPosition()));
    for (int i = 0; i < 60 * 3 && handler->currentStep() == spray; ++i) Frame();
    EXPECT_GT(glm::length(spray->paperController->GetCurlPosition()), WoodCarveSprayStep::kCurlInAutoEnd);
    EXPECT_EQ(handler->currentStep(), static_cast<StepBase*>(handler->stepEvaluate));
    EXPECT_FALSE(spray->paperController->gameObject().activeSelf());
    EXPECT_TRUE(spray->woodSurfaceMaterial->IsKeywordEnabled("PAINT_ON")) << "the board keeps its colours";
}

TEST_F(WoodCarveSprayStepTest, TheHintWaitsOverThePapersCornerUntilThePlayerPeels) {
    StartSpray();
    UntilPeel();
    TutorialCurl& hint = *spray->sprayView->tutorialCurl;
    EXPECT_FALSE(hint.IsShowing());
    Seconds(1.1);
    ASSERT_TRUE(hint.IsShowing());
    // Canvas units from the bottom middle, where the corner is on screen.
    const Vector3 v = spray->camera->WorldToViewportPoint(spray->CurlWorldPosition());
    const Vector2 canvas = spray->canvas->rect().size();
    // Viewport x runs from 0 to 1 and is shifted by half to count from the middle; y already
    // counts from the bottom. A corner at (0.75, 0.2) lies a quarter of the canvas width right of
    // the middle and a fifth of its height up.
    const Vector2 start((v.x - 0.5f) * canvas.x, v.y * canvas.y);
    EXPECT_NEAR(hint.rectTransform->anchoredPosition.x, start.x, 260);
    EXPECT_NEAR(hint.rectTransform->anchoredPosition.y, start.y, 210);
    DragCorner(5);
    Seconds(0.6);
    EXPECT_FALSE(hint.IsShowing());
    EXPECT_FALSE(hint.gameObject().activeSelf());
}

TEST_F(WoodCarveSprayStepTest, ADragThatBeginsOnTheUINeverPullsThePaper) {
    StartSpray();
    UntilPeel();
    // The blocker is added only once the peel is ready, so it is the one thing that differs from
    // the drags that do pull the paper.
    Canvas& overlay = MakeCanvas(50);
    MakeBlocker(overlay.transform());
    const Vector3 rest = spray->paperController->GetCurlPosition();
    DragCorner(40);
    EXPECT_EQ(spray->paperController->GetCurlPosition(), rest);
    EXPECT_FALSE(spray->isCurling);
}

TEST_F(WoodCarveSprayStepTest, AMissingMaskColourPaintsWhiteInsteadOfHangingTheStep) {
    StartSpray();
    ASSERT_FALSE(spray->maskColors.empty());
    // Leaves one more texture than there are colours, before any layer has been painted. The step
    // must still use up every texture, and the material keeps the colour of the last one.
    spray->maskColors.pop_back();
    UntilPeel();
    EXPECT_TRUE(spray->maskTextures.empty());
    EXPECT_EQ(spray->woodPaintMaterial_Full->GetColor("_Color"), Colors::White) << "the last layer, uncoloured";
}

TEST_F(WoodCarveSprayStepTest, APullThatLeavesNoDirectionPeelsAlongTheDiagonal) {
    StartSpray();
    UntilPeel();
    // The corner already beyond the start of the peel: a pull the limits take nothing of.
    spray->paperController->backPoint->SetLocalPosition({25, 0.05f, 0});
    // A zero vector has no direction to normalise. The corner at 25 is already past the point
    // where the peel takes over, so the step needs a direction of its own to finish.
    spray->Pull(Vector3(0));
    ASSERT_TRUE(spray->peelingByItself());
    for (int i = 0; i < 60 * 4 && handler->currentStep() == spray; ++i) Frame();
    EXPECT_EQ(handler->currentStep(), static_cast<StepBase*>(handler->stepEvaluate));
}

TEST_F(WoodCarveSprayStepTest, TheBoardKeepsNoPaintTextureTheStepGaveBack) {
    StartSpray();
    UntilPeel();
    // Ends the step's use of its textures directly, without playing the peel through.
    ReleaseAndExpectTheBoardKeepsNoPaint();
}

}  // namespace
}  // namespace ws
