/*
 * Spins the log every frame and turns the start of a touch into a single stamp on the level's
 * paint. SetTexture and Initialize have to supply the textures and the mesh first; Begin then
 * fixes the spin axis and brings up the panel after a delay. A moving finger does nothing, and
 * lifting it only silences the sound.
 */
#include "woodturning/decal/woodturning_decal_paint_step.h"

#include "core/delayed_activation.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "woodturning/painting/painter.h"

namespace ws {

namespace {

constexpr float kPanelDelay = 0.4f;

}  // namespace

void WoodturningDecalPaintStep::Initialize() {
    // The mesh is read from the filter once, so a different mesh put there later isn't stamped on
    // until this runs again.
    if (subjectRenderer)
        if (auto* filter = subjectRenderer->GetComponent<MeshFilter>()) mesh = filter->mesh;
}

void WoodturningDecalPaintStep::SetTexture(std::shared_ptr<RenderTexture> main,
                                           std::shared_ptr<RenderTexture> temp,
                                           std::shared_ptr<RenderTexture> cached) {
    stamper.textures = {std::move(main), std::move(temp), std::move(cached)};
}

void WoodturningDecalPaintStep::ClearLevel() {
    UVSpacePainter::ClearColor(stamper.textures.mainTexture);
    decalCount_ = 0;
}

void WoodturningDecalPaintStep::Begin() {
    if (gameObjectUI) panelDelay_ = GameUtility::SetActiveDelay(*this, *gameObjectUI, kPanelDelay, true);
    if (subjectRenderer) subjectRight = subjectRenderer->transform().right();
}

void WoodturningDecalPaintStep::End() {
    // Cancels a panel still waiting out its 0.4 seconds, which would otherwise appear after the
    // step has ended.
    StopSequence(panelDelay_);
    if (gameObjectUI) gameObjectUI->SetActive(false);
    StopSound();
    isCompleted = true;
}

void WoodturningDecalPaintStep::ResetState() {
    // Only the paint goes back: decalCount_ keeps counting the decals taken off here, until
    // ClearLevel.
    Graphics::CopyTexture(stamper.textures.cachedTexture, stamper.textures.mainTexture);
}

void WoodturningDecalPaintStep::StopSound() {
    if (audioSourceDecal && audioSourceDecal->isPlaying()) audioSourceDecal->Stop();
}

void WoodturningDecalPaintStep::OnUpdate(float /*dt*/) {
    if (subjectRenderer) {
        Transform& t = subjectRenderer->transform();
        t.SetLocalRotation(Quat::AngleAxis(rotateSpeed * world().time().deltaTime, subjectRight) *
                           t.localRotation());
    }
    const Input& input = world().input();
    // A touch the tool can't have (the gate is shut, or the finger is on the panel) also ends the
    // stamp's sound, which would otherwise play on until the next tap.
    const Touch* toolTouch = TouchUtility::ToolTouch(input);
    if (!toolTouch) {
        StopSound();
        return;
    }
    const Touch& touch = *toolTouch;
    if (touch.phase == TouchPhase::Began) {
        if (painter && camera && mesh && subjectRenderer) {
            const Vector2 screen = input.screenSize;
            // On a screen 1080 pixels wide this gives 0.22 * 1080, about 238 pixels.
            painter->brushSize = brushSizeOfScreenWidth * screen.x;
            if (stamper.StampScreenBrush(*mesh, subjectRenderer->transform().localToWorldMatrix(), *camera,
                                         touch.position, painter->brushSize, screen, painter->brushTexture,
                                         Colors::White))
                ++decalCount_;
        }
        // Outside the check above, so the sound plays for a tap that stamps nothing too.
        if (audioSourceDecal) audioSourceDecal->Play();
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        StopSound();
    }
}

}  // namespace ws
