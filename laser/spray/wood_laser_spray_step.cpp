/*
 * Colours the board one mask at a time: a coroutine, SpraySequence, waits on flags that tween
 * callbacks, touches and the DONE button set. Each frame a touch moves the can's target and lays a
 * splat into paperRenderTexture, which is then composited with the paint committed so far into
 * woodRenderTexture. woodRenderTextureCopy holds that committed paint, so RESET copies from it and
 * the end of a mask copies into it. Initialize has to succeed first, or Begin and OnUpdate do
 * nothing.
 */
#include "laser/spray/wood_laser_spray_step.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "carving/spray/spray_painter_controller.h"
#include "carving/spray/stencil_paper_controller.h"
#include "carving/spray/tutorial_curl.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/wiring.h"
#include "geometry/camera/camera_pivot.h"
#include "geometry/camera/touch_utility.h"
#include "laser/spray/wood_laser_spray_ui_view.h"

namespace ws {

namespace {

// The splat's quad: corners at ±1, so its matrix alone places and sizes it in the paper texture.
void BuildBrushQuad(Mesh& mesh) {
    // Corner (x, y) carries uv ((x+1)/2, (y+1)/2), and the two triangles share the diagonal from
    // corner 1 to corner 3.
    mesh.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh.uv0() = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.indices = {0, 1, 3, 3, 1, 2};
    mesh.MarkDirty();
}

void SetActive(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

// On a wiring fault initialized_ stays false, so the step stays idle and a later call may try
// again. Once it has succeeded, further calls change nothing.
void WoodLaserSprayStep::Initialize() {
    if (initialized_) return;
    if (!paperController || !painterController) {
        WiringFault("The laser spray step has no stencil paper or no spray can");
        return;
    }
    if (!camera) camera = Camera::main(world());
    SetUpPaper();
    BuildBrushQuad(brushMesh);
    // Read once, so the can must not be turned afterwards: both the spot where paint lands and the
    // can's place behind it are worked out from this direction.
    painterDirection = painterController->transform().forward();
    if (sprayView) {
        sprayView->OnFinish = [this] { SprayStepDone(); };
        sprayView->OnReset = [this] { ResetState(); };
    }
    initialized_ = true;
}

void WoodLaserSprayStep::StartLevel() {
    isPainterShowFinished = isPainterHideFinished = false;
    sprayStepDone = false;
    isSpraying = isSprayingReady = isPainterActive = false;
    isViewing = false;
    sprayFirstTouchValid = true;
    ResetForLevel();
}

void WoodLaserSprayStep::Begin() {
    if (!initialized_) return;
    SetPaperSoundsActive(true);
    // Fresh for this level's first mask, whatever a level before left.
    isPainterShowFinished = isPainterHideFinished = false;
    gameObject().SetActive(true);
    if (sprayView) {
        sprayView->Show();
        // DONE and RESET stay away until StopSpraying sees the end of a valid stroke.
        sprayView->SetFinishButtonActive(false);
    }
    for (GameObject* go : hiddenBackgroundObjects)
        if (go) go->SetActive(false);
    StartSequence(*this, SpraySequence());
}

// Called by SpraySequence itself after the last mask has been peeled. It doesn't check
// initialized_, hence the null checks on the paper, the can and the view.
void WoodLaserSprayStep::End() {
    SetPaperSoundsActive(false);
    SetActive(paperController, false);
    SetActive(painterController, false);
    if (sprayView) {
        if (sprayView->tutorialCurl) sprayView->tutorialCurl->Hide(false);
        sprayView->Hide();
    }
    // With no camera at the start of the sequence this is still 0, which WidenView ignores.
    WidenView(levelFieldOfView_);
    isCompleted = true;
}

// Angles are in degrees. The tangent of the half angle is scaled, not the angle, because what the
// view takes in at a given distance grows with that tangent. At 60 degrees and aspect 0.75 the
// widening is 0.75 / 0.56 = 1.34, so the result is about 75.4 degrees. An aspect of 0.56 or less
// leaves the angle as it is, and from about 0.78 the widening stays at 1.4.
float WoodLaserSprayStep::SprayFieldOfView(float fieldOfView, float aspect) {
    const float widening = std::clamp(aspect / kNarrowAspect, 1.0f, kMaxWidening);
    return 2 * std::atan(widening * std::tan(fieldOfView * kDeg2Rad / 2)) / kDeg2Rad;
}

void WoodLaserSprayStep::WidenView(float fieldOfView) {
    if (!camera || fieldOfView <= 0) return;
    Camera* lens = camera;
    // The widening and the return both write the same field, so the earlier tween has to go before
    // a new one starts.
    fieldOfViewTween_.Kill();
    fieldOfViewTween_ = Tweens::To<float>(world(), [lens] { return lens->fieldOfView; },
                                          [lens](float f) { lens->fieldOfView = f; }, fieldOfView, kCameraTurnSeconds);
    fieldOfViewTween_.SetEase(Ease::InOutSine).SetTarget(*lens);
}

// --- the sequence

Sequence WoodLaserSprayStep::SpraySequence() {
    if (camera) {
        // Kept before the widening begins, since the tween overwrites the camera's own value.
        levelFieldOfView_ = camera->fieldOfView;
        WidenView(SprayFieldOfView(levelFieldOfView_, camera->aspect()));
    }
    TurnCameraToPaper();
    // kCameraMove is an offset from where the pivot stands, hence the relative tween.
    if (cameraPivot) cameraPivot->Translate(kCameraMove, kCameraTurnSeconds, Ease::InOutSine).SetRelative();
    if (painterHidePoint) painterController->transform().SetLocalPosition(painterHidePoint->localPosition());
    painterController->gameObject().SetActive(false);
    isPainterActive = isViewing = false;
    ClearTexture(woodRenderTextureCopy, Colors::Clear);
    ClearTexture(paperRenderTexture, Colors::Clear);
    co_await WaitSeconds(kFirstMaskDelay);

    // The board shows its paint from now on, through the evaluation.
    if (woodSurfaceMaterial) woodSurfaceMaterial->EnableKeyword(kPaintOn);
    // Masks are taken off the front, so during the last mask's turn the list is already empty.
    // lastMask() and the choice of peel below both rely on that.
    while (!maskTextures.empty()) {
        sprayStepDone = false;
        std::shared_ptr<Texture> mask = currentMask_ = maskTextures.front();
        maskTextures.pop_front();
        maskColor_ = NextMaskColor("laser", "the can sprays it white");
        painterController->SetColor(maskColor_);
        if (sprayView) sprayView->ClearSelection();
        paperController->SetMaskTexture(mask);
        if (woodPaintMaterial_Color) {
            woodPaintMaterial_Color->SetTexture("_MaskTex", mask);
            // The committed paint goes in as the base layer. It has to be the copy, because
            // woodRenderTexture is the target of the same blit.
            woodPaintMaterial_Color->SetTexture("_PaintTex", woodRenderTextureCopy);
        }
        paperController->gameObject().SetActive(true);
        co_await NextFrame();

        paperController->SetPaintOn(true);
        ShowPaper();
        co_await WaitUntil([this] { return isPaperShowFinished; });
        ShowPainter();
        co_await WaitUntil([this] { return isPainterShowFinished; });
        // DONE alone can't end a mask: a stroke must have begun before sprayStepDone is looked at.
        co_await WaitUntil([this] { return isSpraying; });
        co_await WaitUntil([this] { return sprayStepDone; });
        HidePainter();
        co_await WaitUntil([this] { return isPainterHideFinished; });

        if (sprayView) sprayView->SetFinishButtonActive(false);
        // Only the last paper waits for the player's hand, so only it has the hint.
        StartPeel(!maskTextures.empty());
        if (!isCurlInAuto) StartSequence(*this, HintSequence());
        co_await WaitWhile([this] { return isCurlIn; });
        ClearTexture(paperRenderTexture, Colors::Clear);
        // Commits this mask. From here on its paint is the base for the next mask and the state
        // RESET returns to, so a reset during mask two keeps mask one.
        Graphics::CopyTexture(woodRenderTexture, woodRenderTextureCopy);
    }
    isViewing = true;
    End();
}

void WoodLaserSprayStep::ShowPainter() {
    // Cleared at every move, not once a level: the second mask waits for the can like the first.
    isPainterShowFinished = false;
    // A touch whose end went unseen (the last mask's DONE, under an advertisement) spoils no stroke.
    sprayFirstTouchValid = true;
    Transform& can = painterController->transform();
    painterController->gameObject().SetActive(true);
    if (painterHidePoint) can.SetLocalPosition(painterHidePoint->localPosition());
    // Without a start point the can moves to where it already is, so the tween still completes and
    // sets the flags the sequence waits for.
    const Vector3 to = painterStartPoint ? painterStartPoint->localPosition() : can.localPosition();
    painterMove_.Kill();
    painterMove_ = Tweens::LocalMove(can, to, kPainterInSeconds).SetTarget(*this).OnComplete([this] {
        isPainterShowFinished = true;
        // OnUpdate calls Spray only while this is set, so touches during the can's entrance lay no
        // paint.
        isSprayingReady = true;
    });
}

void WoodLaserSprayStep::HidePainter() {
    isPainterHideFinished = false;
    isSprayingReady = false;
    // Must be cleared before the move out, or FollowAndSwing would keep pulling the can back
    // towards the last touch.
    isPainterActive = false;
    isSpraying = false;
    painterController->SetSprayActive(false);
    Transform& can = painterController->transform();
    const Vector3 to = painterHidePoint ? painterHidePoint->localPosition() : can.localPosition();
    painterMove_.Kill();
    painterMove_ = Tweens::LocalMove(can, to, kPainterOutSeconds).SetTarget(*this).OnComplete([this] {
        isPainterHideFinished = true;
    });
}

Sequence WoodLaserSprayStep::HintSequence() {
    TutorialCurl* hint = sprayView ? sprayView->tutorialCurl : nullptr;
    if (!hint) co_return;
    hint->Hide(false);
    co_await WaitSeconds(kHintDelay);
    co_await WaitUntil([this] { return isPaperShowFinished; });
    // The player may have begun or finished the peel during the delay, and then the hint has
    // nothing left to teach.
    if (!isCurlIn || isCurling) co_return;
    ShowHintAtCorner(*hint);
    // Waits for the hint to be showing as well as for the peel to start or end, and only then
    // takes it away.
    co_await WaitUntil([this, hint] { return (isCurling || !isCurlIn) && hint->IsShowing(); });
    hint->Hide(true);
}

// --- every frame

void WoodLaserSprayStep::OnUpdate(float dt) {
    if (!initialized_) return;
    // Spray runs before FollowAndSwing so that this frame's target and wobble delay take effect in
    // the same frame.
    if (isSprayingReady) Spray();
    FollowAndSwing(dt);
    if (isCurlIn) Peel(dt);
}

// Only the first touch counts. A stroke paints while that touch is moved or held, not in the frame
// it begins.
void WoodLaserSprayStep::Spray() {
    const Input& input = world().input();
    if (!TouchUtility::Enabled() || TouchUtility::TouchCount(input) == 0 || !camera) return;
    const Touch& touch = TouchUtility::GetTouch(input, 0);
    const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A touch that began on a button is ignored until it lifts. StopSpraying then makes the next
    // touch valid again.
    if (!sprayFirstTouchValid) {
        if (ends) StopSpraying();
        return;
    }
    if (touch.phase == TouchPhase::Began && TouchUtility::TouchedUI(input, touch.fingerId)) {
        sprayFirstTouchValid = false;
        return;
    }
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        const Ray ray = camera->ScreenPointToRay(touch.position);
        float enter = 0;
        if (!raycastPlane.Raycast(ray, enter) || enter <= 0) return;
        isPainterActive = true;
        if (!isSpraying) {
            isSpraying = true;
            painterController->SetSprayActive(true);
        }
        const Vector3 nozzle =
            painterController->sprayPoint ? painterController->sprayPoint->position() : painterController->transform().position();
        // Paint lands where the nozzle points at this moment, not under the finger, so it stays in
        // line with a can that is still catching up.
        const Ray aim{nozzle, glm::normalize(painterDirection)};
        float along = 0;
        Splat(raycastPlane.Raycast(aim, along) ? aim.GetPoint(along) : nozzle);
        // Stands the can back along its aim so that its paint lands at the finger plus the offset.
        // For a direction of (0, -1, 0) and a finger at (3, 0, 2), the spot is (3, 0, 6) and the
        // can goes to (3, 12, 6).
        painterTargetPosition = ray.GetPoint(enter) + sprayPositionOffset - kPainterDistance * painterDirection;
        painterSwingTimer = kSwingAfterStroke;
    } else if (ends) {
        StopSpraying();
    }
}

void WoodLaserSprayStep::StopSpraying() {
    // Must be read before the flag is set again below: a touch that began on a button ends here
    // too, and it must not bring up DONE and RESET.
    if (sprayFirstTouchValid && sprayView) sprayView->SetFinishButtonActive(true);
    isSpraying = false;
    sprayFirstTouchValid = true;
    painterController->SetSprayActive(false);
}

void WoodLaserSprayStep::Splat(Vector3 onPlane) {
    // The paper texture spans the laid sheet: its half-width is 1 in the texture's clip space.
    const Vector3 local = paperController->transform().InverseTransformPoint(onPlane);
    const Vector2 half = paperSize * 0.5f;
    Random& source = random ? *random : Random::Default();
    const float jx = source.Range(-kJitter, kJitter), jy = source.Range(-kJitter, kJitter);
    const float angle = static_cast<float>(source.Range(0, 360));
    // Local x and z divided by the half size give clip coordinates. On a sheet of 20 by 30, a
    // point at x 5, z 7.5 lands at (0.5, 0.5) before jitter. The quad is scaled first, then
    // turned, then moved, so the turn is about its own centre.
    Matrix4x4 matrix = glm::translate(Matrix4x4(1), Vector3((local.x + jx) / half.x, (local.z + jy) / half.y, 0));
    matrix = glm::rotate(matrix, angle * kDeg2Rad, Vector3(0, 0, 1));
    matrix = glm::scale(matrix, Vector3(kSplatScale));

    // Splat runs in the middle of the frame's update, so the target and viewport are put back for
    // whatever draws next.
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(paperRenderTexture);
    // Hands the splat's matrix to the can before the draw; the matrices given to DrawMesh itself
    // are all identity.
    painterController->OnPreDraw(matrix);
    if (painterController->material)
        Graphics::DrawMesh(brushMesh, Matrix4x4(1), *painterController->material, 0, Matrix4x4(1), Matrix4x4(1));
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
    // The committed paint with this mask's spraying let through its openings, as the board shows it.
    if (woodPaintMaterial_Color) Graphics::Blit(paperRenderTexture, woodRenderTexture, woodPaintMaterial_Color.get());
}

void WoodLaserSprayStep::FollowAndSwing(float dt) {
    Transform& can = painterController->transform();
    if (isPainterActive) {
        const Transform* parent = can.parent();
        const Vector3 target = parent ? parent->InverseTransformPoint(painterTargetPosition) : painterTargetPosition;
        // The target is in world space and is brought into the parent's space first. At 60 frames
        // a second the can covers 40 / 60, about two thirds, of the remaining way per frame. At 30
        // the share would be 1.33, and the clamp stops it from overshooting.
        can.SetLocalPosition(glm::mix(can.localPosition(), target, std::clamp(kPainterFollow * dt, 0.0f, 1.0f)));
    }
    painterSwingTimer -= dt;
    // The timer runs on while the can is hidden, but only a visible can wobbles. After a stroke
    // the first wobble comes in 2 seconds, then one every 5.
    if (painterSwingTimer < 0) {
        if (painterController->gameObject().activeInHierarchy()) painterController->Swing();
        painterSwingTimer = kSwingInterval;
    }
}

// --- the screen's buttons and the evaluation's call

void WoodLaserSprayStep::SprayStepDone() {
    sprayStepDone = true;
}

// The reverse of the commit at the end of a mask. The paper has to be cleared too, or the next
// splat's composite would bring the undone paint back.
void WoodLaserSprayStep::ResetState() {
    Graphics::CopyTexture(woodRenderTextureCopy, woodRenderTexture);
    ClearTexture(paperRenderTexture, Colors::Clear);
}

}  // namespace ws
