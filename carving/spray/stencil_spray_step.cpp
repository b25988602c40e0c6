/*
 * Holds what the stencil spray steps share: making the paint textures, laying the paper, queuing
 * the level's layers and turning touches into a peel. `SetUpPaper` comes first, since the later
 * calls use the textures and the built sheet; `ResetForLevel` then fills the layer queues, which
 * painting empties from the front. The peel lives in three flags: `isCurlIn` while it is under
 * way, `isCurling` once a finger has taken hold, and `isCurlInAuto` once the paper moves by
 * itself. `isPaperShowFinished` tells a waiting sequence that the paper has been smoothed down.
 */
#include "carving/spray/stencil_spray_step.h"

#include <string>

#include "carving/spray/stencil_layers.h"
#include "carving/spray/stencil_paper_controller.h"
#include "carving/spray/tutorial_curl.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "geometry/camera/camera_pivot.h"
#include "geometry/camera/touch_utility.h"

namespace ws {

namespace {

std::shared_ptr<RenderTexture> MakePaintTexture(int size) {
    // A pooled texture may still hold old pixels, so it has to be cleared before it is painted on.
    std::shared_ptr<RenderTexture> rt = RenderTexture::GetTemporary(size, size, 0);
    rt->wrapMode = WrapMode::Clamp;
    return rt;
}

}  // namespace

// Needs a paper controller, which the caller checks beforehand. The mesh is built before the sheet
// is hidden, so `ShowPaper` only has to move it.
void StencilSprayStep::SetUpPaper() {
    paperRenderTexture = MakePaintTexture(textureSize);
    woodRenderTexture = MakePaintTexture(textureSize);
    woodRenderTextureCopy = MakePaintTexture(textureSize);
    // For a sheet 30 wide the second argument comes to 3.75, and it grows with the sheet.
    paperController->ConstructMesh(paperSize, paperSize.x * 0.125f);
    paperController->SetPaintTexture(paperRenderTexture);
    paperController->gameObject().SetActive(false);
    if (woodSurfaceMaterial) {
        woodSurfaceMaterial->SetTexture("_PaintTex", woodRenderTexture);
        woodSurfaceMaterial->SetTextureScale("_PaintTex", paintTextureScale);
    }
    // Touches are cast onto this level plane. Its default height of 3.25 nearly matches the 3.26
    // at which the paper is laid, so a drag on the plane follows the sheet closely.
    raycastPlane = Plane(Vector3(0, 1, 0), Vector3(0, height, 0));
}

void StencilSprayStep::Release() {
    // The pool hands these to the next level: the board must not go on showing one of them.
    if (woodSurfaceMaterial && woodSurfaceMaterial->GetTexture("_PaintTex") == woodRenderTexture) {
        // Reached only while the board still shows this step's paint, so a texture set by another
        // owner in the meantime stays in place.
        woodSurfaceMaterial->SetTexture("_PaintTex", nullptr);
        woodSurfaceMaterial->DisableKeyword(kPaintOn);
    }
    // Each pointer is emptied once its texture has gone back to the pool, so a second call has
    // nothing to return twice.
    for (std::shared_ptr<RenderTexture>* rt : {&paperRenderTexture, &woodRenderTexture, &woodRenderTextureCopy}) {
        if (*rt) RenderTexture::ReleaseTemporary(*rt);
        rt->reset();
    }
}

void StencilSprayStep::ResetForLevel() {
    isCompleted = false;
    isPaperShowFinished = false;
    isCurlIn = isCurlInAuto = isCurling = false;
    curlInFirstTouchValid = true;
    ClearTexture(woodRenderTexture, Colors::Clear);
    // The queues are emptied before the check for a level, so layers left from the last level are
    // dropped even when no new one is set.
    maskTextures.clear();
    maskColors.clear();
    shadowTextures.clear();
    decorTextures.clear();
    if (!levelProperty) return;
    const LevelPictures& pictures = levelProperty->Pictures();
    // Painting pops entries off these queues, so they are copies of the level's lists, which stay
    // whole for another run.
    maskTextures.assign(pictures.maskTextures.begin(), pictures.maskTextures.end());
    maskColors.assign(pictures.maskColors.begin(), pictures.maskColors.end());
    shadowTextures.assign(pictures.shadowTextures.begin(), pictures.shadowTextures.end());
    decorTextures.assign(pictures.decorTextures.begin(), pictures.decorTextures.end());
}

// The sound objects are built inactive and have to be switched on before the step plays them.
// Either sound may be missing.
void StencilSprayStep::SetPaperSoundsActive(bool on) {
    for (AudioSource* sound : {sfxPaperStick, sfxPaperPeel})
        if (sound) sound->gameObject().SetActive(on);
}

void StencilSprayStep::TurnCameraToPaper() {
    if (!cameraPivot) return;
    cameraPivot->RotateYaw(0, kCameraTurnSeconds, Ease::InOutSine);
    cameraPivot->RotatePitch(kCameraPitch, kCameraTurnSeconds, Ease::InOutSine);
}

Color StencilSprayStep::NextMaskColor(std::string_view levelKind, std::string_view whiteMeans) {
    // Level data short of a colour still colours the board and lets the step go on.
    if (maskColors.empty()) {
        Log::Warning("The " + std::string(levelKind) + " level " +
                     std::string(levelProperty ? levelProperty->name : "") + " has a mask without a colour: " +
                     std::string(whiteMeans));
        return Colors::White;
    }
    // Colours pair with masks by order alone. With three masks and two colours, the first two
    // calls take the colours and the third logs the warning and returns white.
    const Color color = maskColors.front();
    maskColors.pop_front();
    return color;
}

// Starts the tweens and returns at once; callers wait for `isPaperShowFinished`. From the call,
// the sheet slides until 0.5 s, the stroke runs from 0.4 s to 1.4 s and the sticking sound plays
// at 0.65 s. Earlier tweens are killed first, so that two of them never move the same object.
void StencilSprayStep::ShowPaper() {
    isPaperShowFinished = false;
    Transform& paper = paperController->transform();
    paperController->ResetCurl();
    const Vector3 from = paperPositionIn ? paperPositionIn->localPosition() : Vector3(0);
    // Only x and z come from the marker. The height is fixed, so the sheet slides in level.
    paper.SetLocalPosition({from.x, kPaperHeight, from.z});
    paperSlide_.Kill();
    paperSlide_ = Tweens::LocalMove(paper, {0, kPaperHeight, 0}, kPaperSlideSeconds).SetTarget(*this);

    strokeSlide_.Kill();
    // Child 4, the stroke's end, exists only with five children or more. A paper with fewer has no
    // stroke to wait for and counts as shown at once, while it is still sliding.
    if (paper.childCount() > 4) {
        Transform& stroke = *paper.GetChild(2);
        stroke.gameObject().SetActive(true);
        stroke.SetLocalPosition(paper.GetChild(3)->localPosition());
        // Its work done, the stroke leaves the sheet rather than lie across the board.
        strokeSlide_ = Tweens::LocalMove(stroke, paper.GetChild(4)->localPosition(), kStrokeSeconds)
                           .SetDelay(kStrokeDelay)
                           .SetTarget(*this)
                           .OnComplete([this, &stroke] {
                               // On this path the stroke's end is what raises the flag, so the
                               // painting cannot begin before the stroke is done.
                               stroke.gameObject().SetActive(false);
                               isPaperShowFinished = true;
                           });
    } else {
        isPaperShowFinished = true;
    }
    stickDelay_.Kill();
    if (sfxPaperStick) {
        AudioSource* stick = sfxPaperStick;
        TweenSequence delay = Tweens::NewSequence(world());
        delay.AppendInterval(kStickSoundDelay);
        delay.AppendCallback([stick] { stick->Play(); });
        delay.SetTarget(*this);
        stickDelay_ = delay;
    }
}

void StencilSprayStep::ShowHintAtCorner(TutorialCurl& hint) const {
    if (!camera || !canvas) return;
    // Where the corner really is: the sheet's own place of it, taken as a world point, lies a
    // sheet's height below it, which a tilted camera shows well away from the corner.
    const Vector3 v = camera->WorldToViewportPoint(CurlWorldPosition());
    const Vector2 size = canvas->rect().size();
    // The viewport runs from 0 to 1 from the bottom left, while the hint is anchored at the bottom
    // middle, so only x is shifted by half. On a canvas of 1080 by 1920, a corner seen at (0.75,
    // 0.25) gives (270, 480).
    hint.Show({(v.x - 0.5f) * size.x, v.y * size.y});
}

Vector3 StencilSprayStep::CurlWorldPosition() const {
    // The controller gives the corner in the sheet's own space, so the sheet's transform must be
    // applied. Without a paper the result is the world origin.
    if (!paperController) return Vector3(0);
    return paperController->transform().TransformPoint(paperController->GetCurlPosition());
}

// --- peeling

void StencilSprayStep::StartPeel(bool byItself) {
    isCurlIn = true;
    isCurling = false;
    curlInFirstTouchValid = true;
    // A peel that runs by itself has no pull to take a direction from, so it starts along the
    // diagonal. In a peel by hand, `Pull` replaces this value.
    curlInAutoDirection = kDiagonal;
    curlInAutoSpeed = kCurlInAutoSpeed;
    isCurlInAuto = byItself;
}

void StencilSprayStep::Peel(float dt) {
    if (isCurlInAuto) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: at 80 units a
        // second, a frame of 1/60 s asks for about 1.33 units.
        Vector3 move = curlInAutoDirection * curlInAutoSpeed * dt;
        paperController->Curl(move);
        // The distance is measured in the sheet's space from its origin. Past the end all three
        // flags drop together, and the fall of `isCurlIn` is what a waiting sequence sees as the
        // end of the peel.
        if (glm::length(paperController->GetCurlPosition()) > kCurlInAutoEnd) isCurlIn = isCurlInAuto = isCurling = false;
        return;
    }
    PeelByTouch();
}

void StencilSprayStep::PeelByTouch() {
    const Input& input = world().input();
    if (!TouchUtility::Enabled() || TouchUtility::TouchCount(input) == 0 || !camera) return;
    const Touch& touch = TouchUtility::GetTouch(input, 0);
    // While a touch is shut out, the only thing looked for is its end, which lets the next touch
    // in.
    if (!curlInFirstTouchValid) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            curlInFirstTouchValid = true;
            isCurling = false;
        }
        return;
    }
    // A finger that lands on the UI is shut out until it lifts, not just for this frame; otherwise
    // sliding off a UI element would drag the paper.
    if (touch.phase == TouchPhase::Began && TouchUtility::TouchedUI(input, touch.fingerId)) {
        curlInFirstTouchValid = false;
        return;
    }
    const Ray ray = camera->ScreenPointToRay(touch.position);
    float enter = 0;
    // A ray that misses the plane skips the frame and keeps the previous point, so the next hit
    // yields the whole distance moved since then.
    if (!raycastPlane.Raycast(ray, enter)) return;
    const Vector3 hit = ray.GetPoint(enter);
    if (touch.phase == TouchPhase::Began) {
        isCurling = true;
        curlInPreviousTouchPosition = hit;
    } else if (touch.phase == TouchPhase::Moved) {
        // Each event passes on only the step since the last hit: hits at x = 4 and then x = 5.5
        // pull by 1.5. The stored point must move along, or the same distance would be pulled
        // again.
        const Vector3 move = hit - curlInPreviousTouchPosition;
        curlInPreviousTouchPosition = hit;
        Pull(move);
    }
}

void StencilSprayStep::Pull(Vector3 move) {
    paperController->Curl(move);
    // Tested after the curl, so the pull that crosses the limit also starts the automatic peel.
    // From then on `Peel` takes its automatic branch and reads no more touches.
    if (glm::length(paperController->GetCurlPosition()) <= kCurlInAutoStart) return;
    if (sfxPaperPeel) sfxPaperPeel->Play();
    isCurlInAuto = true;
    // A pull the limits took nothing of gives no direction: the paper would stand still for good.
    const float length = glm::length(move);
    // The paper goes on the way it was last pulled, at a fixed speed however fast the finger was:
    // a move of (3, 0, 4) here has length 5 and gives the direction (0.6, 0, 0.8).
    curlInAutoDirection = length < 0.00001f ? kDiagonal : move / length;
    curlInAutoSpeed = kCurlInAutoSpeed;
}

// --- the paint

void StencilSprayStep::ApplyShadowAndDecor() {
    float strength = 0;
    for (; !shadowTextures.empty(); shadowTextures.pop_front()) {
        // The strength builds up over the queue, so the third shadow is laid at three steps.
        strength += StencilLayers::kShadowStrengthStep;
        // Without the material the layer is still popped by the loop, so the queue ends empty
        // either way.
        if (!woodPaintMaterial_Shadow) continue;
        StencilLayers::ApplyShadow(woodRenderTextureCopy, woodRenderTexture, shadowTextures.front(), strength,
                                   *woodPaintMaterial_Shadow);
        // Copied back after every layer, so the next shadow, and later the decor, build on the
        // ones already laid.
        Graphics::CopyTexture(woodRenderTextureCopy, woodRenderTexture);
    }
    for (; !decorTextures.empty(); decorTextures.pop_front())
        if (woodPaintMaterial_Decor)
            StencilLayers::ApplyDecor(woodRenderTexture, decorTextures.front(), *woodPaintMaterial_Decor);
}

void StencilSprayStep::ClearTexture(const std::shared_ptr<RenderTexture>& rt, Color color) {
    StencilLayers::Clear(rt, color);
}

}  // namespace ws
