/*
 * Runs a painting scene on one piece. Initialize takes three pooled textures and puts the main one
 * on the piece's material, StartLevel clears it and tweens the piece upright, and Update then
 * spins the piece and stamps under the touch. Initialize must come first, because the other steps
 * copy and clear the textures it makes. ToDecalMode saves the main texture into the cached one,
 * and ResetState copies it back in decal mode. OnDestroy returns the textures to the pool.
 */
#include "woodturning/painting/painting_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "woodturning/painting/painter.h"

namespace ws {

namespace {

constexpr float kStandUpSeconds = 1;

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void PaintingController::Initialize() {
    if (!camera) camera = Camera::main(world());
    for (auto* rt :
         {&stamper_.textures.mainTexture, &stamper_.textures.tempTexture, &stamper_.textures.cachedTexture}) {
        *rt = RenderTexture::GetTemporary(textureSize, textureSize, 0, TextureFormat::RGBA8);
        (*rt)->wrapMode = WrapMode::Repeat;
        // A pooled texture may still hold an earlier user's pixels, so each one starts
        // transparent.
        UVSpacePainter::ClearColor(*rt);
    }
    ResetState();
    if (subjectRenderer) {
        // Taken while the piece is alive, so OnDestroy can tell whether the raw pointer may still
        // be followed.
        subjectLife_ = subjectRenderer->lifeToken();
        if (auto* filter = subjectRenderer->GetComponent<MeshFilter>()) mesh = filter->mesh;
        if (subjectRenderer->material()) subjectRenderer->material()->SetTexture("_PaintTex", mainTexture());
    }
    // The panels are found by position: the root's first child holds colour at index 0 and decals
    // at index 1. With fewer than two, both pointers keep their values.
    if (gameObjectUI && !gameObjectUI->transform().children().empty()) {
        Transform& modes = *gameObjectUI->transform().children().front();
        const auto& parts = modes.children();
        if (parts.size() >= 2) {
            gameObjectUI_ColorMode = &parts[0]->gameObject();
            gameObjectUI_DecalMode = &parts[1]->gameObject();
        }
    }
}

void PaintingController::StartLevel() {
    SetActive(gameObjectUI, true);
    SetActive(gameObjectUI_ColorMode, true);
    SetActive(gameObjectUI_DecalMode, false);
    // Set before ResetState below, which in decal mode would bring back the saved colours instead
    // of clearing.
    paintingMode = PaintingMode::Color;
    if (painter) painter->SetTexture(colorBrushTexture);
    ResetState();
    if (!subjectRenderer) return;
    Transform* piece = &subjectRenderer->transform();
    // A tween left from an earlier start would go on writing standUpAngle_, so both stop before
    // the angle returns to 0.
    standUp_.Kill();
    move_.Kill();
    standUpAngle_ = 0;
    standUp_ = Tweens::To<float>(
                   world(), [this] { return standUpAngle_; },
                   [this, piece](float angle) {
                       // Only the change since the last step is applied: going from 20 to 30 turns
                       // the piece 10 degrees, so the steps add to the spin from Update instead of
                       // overwriting it.
                       piece->Rotate(Vector3(0, 0, angle - standUpAngle_), Space::World);
                       standUpAngle_ = angle;
                       // Update spins the piece about this axis, so it has to follow the piece as
                       // it rises.
                       subjectRight = piece->right();
                   },
                   90.0f, kStandUpSeconds)
                   .SetTarget(*this);
    move_ = Tweens::LocalMove(*piece, targetPosition, kStandUpSeconds);
}

void PaintingController::ToDecalMode() {
    // Must run before the first decal is stamped, since ResetState brings back exactly what is
    // saved here.
    Graphics::CopyTexture(mainTexture(), colorTexture());
    paintingMode = PaintingMode::Decal;
    SetActive(gameObjectUI_ColorMode, false);
    SetActive(gameObjectUI_DecalMode, true);
}

void PaintingController::ResetState() {
    if (paintingMode == PaintingMode::Decal)
        Graphics::CopyTexture(colorTexture(), mainTexture());
    else
        Clear();
}

void PaintingController::Clear() {
    UVSpacePainter::ClearColor(mainTexture());
}

void PaintingController::StopSounds() {
    for (AudioSource* sound : {audioSourceSpray, audioSourceDecal})
        if (sound && sound->isPlaying()) sound->Stop();
}

void PaintingController::Update() {
    if (subjectRenderer) {
        Transform& t = subjectRenderer->transform();
        t.SetLocalRotation(Quat::AngleAxis(rotateSpeed * world().time().deltaTime, subjectRight) *
                           t.localRotation());
    }
    isPainting = false;
    const Input& input = world().input();
    // A touch the tool can't have (the gate shut, the finger on a panel) ends the sound too.
    const Touch* toolTouch = TouchUtility::ToolTouch(input);
    if (!toolTouch) {
        StopSounds();
        return;
    }
    const Touch& touch = *toolTouch;
    const bool colour = paintingMode == PaintingMode::Color;
    // Colour is sprayed in each frame the finger moves; a decal lands once, when the finger goes
    // down, so dragging doesn't repeat it.
    const bool stamps = colour ? touch.phase == TouchPhase::Moved : touch.phase == TouchPhase::Began;
    if (stamps && painter && camera && mesh && subjectRenderer) {
        // The gradient is asked for only when a stamp follows, so it stands still while the finger
        // does.
        const Color tint = colour ? painter->GetColorGradient() : Colors::White;
        stamper_.StampScreenBrush(*mesh, subjectRenderer->transform().localToWorldMatrix(), *camera,
                                  touch.position, painter->brushSize, input.screenSize, painter->brushTexture,
                                  tint);
        isPainting = true;
    }
    AudioSource* sound = colour ? audioSourceSpray : audioSourceDecal;
    if (touch.phase == TouchPhase::Began && sound) sound->Play();
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) StopSounds();
}

void PaintingController::OnDisable() {
    SetActive(gameObjectUI, false);
    if (audioSourceSpray && audioSourceSpray->isPlaying()) audioSourceSpray->Stop();
}

void PaintingController::OnDestroy() {
    // The piece would otherwise keep drawing a texture that is back in the pool.
    if (subjectRenderer && !subjectLife_.expired() && subjectRenderer->material() && mainTexture())
        subjectRenderer->material()->SetTexture("_PaintTex", Graphics::clearTexture());
    for (auto* rt :
         {&stamper_.textures.mainTexture, &stamper_.textures.tempTexture, &stamper_.textures.cachedTexture}) {
        RenderTexture::ReleaseTemporary(*rt);
        rt->reset();
    }
}

}  // namespace ws
