#include "carving/spray/wood_carve_spray_step.h"

#include "carving/spray/stencil_layers.h"
#include "carving/spray/stencil_paper_controller.h"
#include "carving/spray/tutorial_curl.h"
#include "carving/spray/wood_carve_paint_ui_view.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/wiring.h"
#include "geometry/camera/camera_pivot.h"
#include "geometry/camera/touch_utility.h"

namespace ws {

namespace {

std::shared_ptr<RenderTexture> MakePaintTexture(int size) {
    std::shared_ptr<RenderTexture> rt = RenderTexture::GetTemporary(size, size, 0);
    rt->wrapMode = WrapMode::Clamp;
    return rt;
}

}  // namespace

void WoodCarveSprayStep::Initialize() {
    if (!paperController) {
        WiringFault("The carving spray step has no stencil paper");
        return;
    }
    if (!camera) camera = Camera::main(world());
    paperRenderTexture = MakePaintTexture(textureSize);
    woodRenderTexture = MakePaintTexture(textureSize);
    woodRenderTextureCopy = MakePaintTexture(textureSize);
    paperController->ConstructMesh(paperSize, paperSize.x * 0.125f);
    paperController->SetPaintTexture(paperRenderTexture);
    paperController->gameObject().SetActive(false);
    if (woodSurfaceMaterial) {
        woodSurfaceMaterial->SetTexture("_PaintTex", woodRenderTexture);
        woodSurfaceMaterial->SetTextureScale("_PaintTex", paintTextureScale);
    }
    raycastPlane = Plane(Vector3(0, 1, 0), Vector3(0, height, 0));
    initialized_ = true;
}

void WoodCarveSprayStep::Release() {
    // The pool hands these to the next level: the board must not go on showing one of them.
    if (woodSurfaceMaterial && woodSurfaceMaterial->GetTexture("_PaintTex") == woodRenderTexture) {
        woodSurfaceMaterial->SetTexture("_PaintTex", nullptr);
        woodSurfaceMaterial->DisableKeyword(kPaintOn);
    }
    for (std::shared_ptr<RenderTexture>* rt : {&paperRenderTexture, &woodRenderTexture, &woodRenderTextureCopy}) {
        if (*rt) RenderTexture::ReleaseTemporary(*rt);
        rt->reset();
    }
}

void WoodCarveSprayStep::StartLevel() {
    isCompleted = false;
    isPaperShowFinished = false;
    isCurlIn = isCurlInAuto = isCurling = false;
    curlInFirstTouchValid = true;
    ClearTexture(woodRenderTexture, Color(0, 0, 0, 0));
    maskTextures.clear();
    maskColors.clear();
    shadowTextures.clear();
    decorTextures.clear();
    if (!levelProperty) return;
    const LevelPictures& pictures = levelProperty->Pictures();
    maskTextures.assign(pictures.maskTextures.begin(), pictures.maskTextures.end());
    maskColors.assign(pictures.maskColors.begin(), pictures.maskColors.end());
    shadowTextures.assign(pictures.shadowTextures.begin(), pictures.shadowTextures.end());
    decorTextures.assign(pictures.decorTextures.begin(), pictures.decorTextures.end());
}

void WoodCarveSprayStep::Begin() {
    if (!initialized_) return;
    for (AudioSource* sound : {sfxPaperStick, sfxPaperPeel})
        if (sound) sound->gameObject().SetActive(true);
    if (sprayView) sprayView->Show();
    gameObject().SetActive(true);
    StartSequence(*this, MainSequence());
}

void WoodCarveSprayStep::End() {
    for (AudioSource* sound : {sfxPaperStick, sfxPaperPeel})
        if (sound) sound->gameObject().SetActive(false);
    if (paperController) paperController->gameObject().SetActive(false);
    if (sprayView) sprayView->Hide();
    isCompleted = true;
}

Sequence WoodCarveSprayStep::MainSequence() {
    if (cameraPivot) {
        cameraPivot->RotateYaw(0, kCameraTurnSeconds, Ease::InOutSine);
        cameraPivot->RotatePitch(kCameraPitch, kCameraTurnSeconds, Ease::InOutSine);
    }
    // The board shows its paint from now on, through the evaluation.
    if (woodSurfaceMaterial) woodSurfaceMaterial->EnableKeyword(kPaintOn);
    co_await WaitSeconds(kPaperDelay);

    paperController->gameObject().SetActive(true);
    ShowPaper();
    co_await NextFrame();
    paperController->SetPaintOn(false);
    co_await WaitUntil([this] { return isPaperShowFinished; });

    ClearTexture(woodRenderTextureCopy, Color(0, 0, 0, 0));
    ClearTexture(paperRenderTexture, Color(0, 0, 0, 0));
    while (!maskTextures.empty()) {
        std::shared_ptr<Texture> mask = maskTextures.front();
        maskTextures.pop_front();
        const Color color = NextMaskColor();
        if (woodPaintMaterial_Full) StencilLayers::ApplyColor(woodRenderTexture, mask, color, *woodPaintMaterial_Full);
        co_await NextFrame();
    }

    Graphics::CopyTexture(woodRenderTexture, woodRenderTextureCopy);
    float strength = 0;
    while (!shadowTextures.empty()) {
        strength += StencilLayers::kShadowStrengthStep;
        std::shared_ptr<Texture> shade = shadowTextures.front();
        shadowTextures.pop_front();
        if (woodPaintMaterial_Shadow)
            StencilLayers::ApplyShadow(woodRenderTexture, woodRenderTextureCopy, shade, strength,
                                       *woodPaintMaterial_Shadow);
        co_await NextFrame();
    }
    for (; !decorTextures.empty(); decorTextures.pop_front())
        if (woodPaintMaterial_Decor)
            StencilLayers::ApplyDecor(woodRenderTexture, decorTextures.front(), *woodPaintMaterial_Decor);

    StartSequence(*this, HintSequence());
    isCurlIn = true;
    isCurlInAuto = false;
    curlInAutoDirection = kDiagonal;
    curlInAutoSpeed = kCurlInAutoSpeed;
    co_await WaitWhile([this] { return isCurlIn; });
    End();
}

Color WoodCarveSprayStep::NextMaskColor() {
    // Level data short of a colour still colours the board and lets the step go on.
    if (maskColors.empty()) {
        Log::Warning("The carving level " + std::string(levelProperty ? levelProperty->name : "") +
                     " has a mask without a colour: it is painted white");
        return Colors::White;
    }
    const Color color = maskColors.front();
    maskColors.pop_front();
    return color;
}

void WoodCarveSprayStep::ShowPaper() {
    isPaperShowFinished = false;
    Transform& paper = paperController->transform();
    paperController->ResetCurl();
    const Vector3 from = paperPositionIn ? paperPositionIn->localPosition() : Vector3(0);
    paper.SetLocalPosition({from.x, kPaperHeight, from.z});
    paperSlide_.Kill();
    paperSlide_ = Tweens::LocalMove(paper, {0, kPaperHeight, 0}, kPaperSlideSeconds);

    strokeSlide_.Kill();
    if (paper.childCount() > 4) {
        Transform& stroke = *paper.GetChild(2);
        stroke.gameObject().SetActive(true);
        stroke.SetLocalPosition(paper.GetChild(3)->localPosition());
        // Its work done, the stroke leaves the sheet rather than lie across the board.
        strokeSlide_ = Tweens::LocalMove(stroke, paper.GetChild(4)->localPosition(), kStrokeSeconds)
                           .SetDelay(kStrokeDelay)
                           .SetTarget(*this)
                           .OnComplete([this, &stroke] {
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

Sequence WoodCarveSprayStep::HintSequence() {
    TutorialCurl* hint = sprayView ? sprayView->tutorialCurl : nullptr;
    if (!hint) co_return;
    hint->Hide(false);
    co_await WaitSeconds(kHintDelay);
    co_await WaitUntil([this] { return isPaperShowFinished; });
    if (camera && canvas) {
        // Where the corner really is: the sheet's own place of it, taken as a world point, lies a
        // sheet's height below it, which a tilted camera shows well away from the corner.
        const Vector3 v = camera->WorldToViewportPoint(CurlWorldPosition());
        const Vector2 size = canvas->rect().size();
        hint->Show({(v.x - 0.5f) * size.x, v.y * size.y});
    }
    co_await WaitUntil([this, hint] { return isCurling && hint->IsShowing(); });
    hint->Hide(true);
}

Vector3 WoodCarveSprayStep::CurlWorldPosition() const {
    if (!paperController) return Vector3(0);
    return paperController->transform().TransformPoint(paperController->GetCurlPosition());
}

void WoodCarveSprayStep::OnUpdate(float dt) {
    if (!isCurlIn || !paperController) return;
    if (isCurlInAuto) {
        Vector3 move = curlInAutoDirection * curlInAutoSpeed * dt;
        paperController->Curl(move);
        if (glm::length(paperController->GetCurlPosition()) > kCurlInAutoEnd) isCurlIn = isCurlInAuto = isCurling = false;
        return;
    }
    PeelByTouch();
}

void WoodCarveSprayStep::PeelByTouch() {
    const Input& input = world().input();
    if (!TouchUtility::Enabled() || TouchUtility::TouchCount(input) == 0 || !camera) return;
    const Touch& touch = TouchUtility::GetTouch(input, 0);
    if (!curlInFirstTouchValid) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            curlInFirstTouchValid = true;
            isCurling = false;
        }
        return;
    }
    if (touch.phase == TouchPhase::Began && TouchUtility::TouchedUI(input, touch.fingerId)) {
        curlInFirstTouchValid = false;
        return;
    }
    const Ray ray = camera->ScreenPointToRay(touch.position);
    float enter = 0;
    if (!raycastPlane.Raycast(ray, enter)) return;
    const Vector3 hit = ray.GetPoint(enter);
    if (touch.phase == TouchPhase::Began) {
        isCurling = true;
        curlInPreviousTouchPosition = hit;
    } else if (touch.phase == TouchPhase::Moved) {
        const Vector3 move = hit - curlInPreviousTouchPosition;
        curlInPreviousTouchPosition = hit;
        Pull(move);
    }
}

void WoodCarveSprayStep::Pull(Vector3 move) {
    paperController->Curl(move);
    if (glm::length(paperController->GetCurlPosition()) <= kCurlInAutoStart) return;
    if (sfxPaperPeel) sfxPaperPeel->Play();
    isCurlInAuto = true;
    // A pull the limits took nothing of gives no direction: the paper would stand still for good.
    const float length = glm::length(move);
    curlInAutoDirection = length < 0.00001f ? kDiagonal : move / length;
    curlInAutoSpeed = kCurlInAutoSpeed;
}

void WoodCarveSprayStep::ApplyShadowAndDecor() {
    float strength = 0;
    for (; !shadowTextures.empty(); shadowTextures.pop_front()) {
        strength += StencilLayers::kShadowStrengthStep;
        if (!woodPaintMaterial_Shadow) continue;
        StencilLayers::ApplyShadow(woodRenderTextureCopy, woodRenderTexture, shadowTextures.front(), strength,
                                   *woodPaintMaterial_Shadow);
        Graphics::CopyTexture(woodRenderTextureCopy, woodRenderTexture);
    }
    for (; !decorTextures.empty(); decorTextures.pop_front())
        if (woodPaintMaterial_Decor)
            StencilLayers::ApplyDecor(woodRenderTexture, decorTextures.front(), *woodPaintMaterial_Decor);
}

void WoodCarveSprayStep::ClearTexture(const std::shared_ptr<RenderTexture>& rt, Color color) {
    StencilLayers::Clear(rt, color);
}

}  // namespace ws
