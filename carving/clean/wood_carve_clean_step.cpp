/*
 * Lets the player sand a rough layer off the board by dragging a sander over it. Each update reads
 * the finger, eases the sander toward it, cuts a circle out of the layer and clips the check grid
 * with that same circle; a grid that turns clear brings up DONE. Initialize has to succeed first,
 * since the level start, the update and the reset return at once without it. After DONE `ending_`
 * holds the update still, and `isCompleted` follows once the sander has slid away.
 */
#include "carving/clean/wood_carve_clean_step.h"

#include <algorithm>

#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/clean/sander_tool.h"
#include "carving/clean/wood_carve_clean_ui_view.h"
#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/context.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/wiring.h"
#include "geometry/camera/touch_utility.h"
#include "geometry/polygon/clip_point_collection.h"
#include "screens/tutorial_swipe.h"

namespace ws {

namespace {

// Held by the current Context and not by a step, so the count carries on when another step object
// takes over.
struct CleanSession {
    int playTimeCount = 0;
};

}  // namespace

int WoodCarveCleanStep::sessionPlayTimeCount() {
    return Context::Current().Get<CleanSession>().playTimeCount;
}

void WoodCarveCleanStep::Initialize() {
    if (!surface || !terrainClipper || !pointCollection) {
        WiringFault("The clean step has no rough layer, no sanding circle or no check grid");
        return;
    }
    surface->Initialize();
    if (dirtVfx) cutPfxTransform = &dirtVfx->transform();
    if (sandSfx) cutSfxTransform = &sandSfx->transform();
    // Taken after the layer is initialised and before any stroke, because every reset puts this
    // outline back.
    beginPolygonData = surface->GetPolygonData();
    sanderStartPosition = kSanderStartPosition;
    plane = Plane(Vector3(0, 1, 0), Vector3(0, planeHeight, 0));
    // A tenth of the screen's height, added to the touch before the ray is cast: on a screen 1920
    // pixels high the sander aims 192 pixels off the finger, which then doesn't cover it.
    touchOffset = {0, 0.1f * world().input().screenSize.y};
    if (cleanView) {
        cleanView->OnFinish = [this] { End(); };
        cleanView->OnResetState = [this] { ResetState(); };
    }
    initialized_ = true;
}

void WoodCarveCleanStep::StartLevel() {
    if (!initialized_) return;
    ending_ = false;
    if (sanderTool) sanderTool->gameObject().SetActive(true);
    // Also switches the layer's object back on, which End switches off.
    ResetState();
    if (++Context::Current().Get<CleanSession>().playTimeCount == 1) {
        StopSequence(tutorialCoroutine_);
        tutorialCoroutine_ = StartSequence(*this, SwipeHint());
    }
    // Stopped before it is started again, or a level started twice without End would leave two
    // loops vibrating.
    StopSequence(vibrateCoroutine_);
    vibrateCoroutine_ = StartSequence(*this, VibrateLoop());
}

void WoodCarveCleanStep::Begin() {
    isCompleted = false;
    ending_ = false;
    ShowSander();
    if (cleanView) cleanView->Show();
}

void WoodCarveCleanStep::OnUpdate(float dt) {
    if (!initialized_ || ending_) return;
    const bool wasClear = pointCollection->IsClear();
    UpdateTouch(dt);
    // Compared across the touch alone, so a reset made outside this call isn't taken for a change,
    // and DONE appears on the very stroke that clears the grid.
    if (pointCollection->IsClear() != wasClear && cleanView) cleanView->SetFinishButtonEnabled(true);
}

void WoodCarveCleanStep::End() {
    if (ending_ || isCompleted) return;
    ending_ = true;
    isSanding = false;
    if (sanderTool) sanderTool->isRotating = false;
    if (surface) surface->gameObject().SetActive(false);
    if (cleanView) cleanView->Hide();
    StopSequence(vibrateCoroutine_);
    StopSequence(tutorialCoroutine_);
    if (dirtVfx) dirtVfx->Stop();
    if (sandSfx) sandSfx->Pause();
    isDirtVfxPlaying = isSandSfxPlaying = false;
    // Without a sander there is no slide whose end could complete the step, so it completes here.
    if (!sanderTransform) {
        isCompleted = true;
        return;
    }
    sanderHidePosition = SidePosition();
    slide_.Kill();
    slide_ = Tweens::Move(*sanderTransform, sanderHidePosition, kSlideSeconds)
                 .SetTarget(*this)
                 .OnComplete([this] { isCompleted = true; });
}

void WoodCarveCleanStep::ResetState() {
    if (!initialized_) return;
    surface->gameObject().SetActive(true);
    surface->SetPolygonData(beginPolygonData);
    if (cleanView) cleanView->SetFinishButtonEnabled(false);
    pointCollection->Spawn();
}

void WoodCarveCleanStep::SpawnSander(const Template& sanderTemplate) {
    if (!sanderTemplate) return;
    if (sanderTool) world().Destroy(sanderTool->gameObject());
    GameObject& go = world().Instantiate(sanderTemplate, &transform());
    sanderTool = go.GetComponent<SanderTool>();
    if (!sanderTool) {
        WiringFault("The sander's template makes no sander");
        world().Destroy(go);
        // The old sander is destroyed by now and the lookup gave null, so both pointers end up
        // null and UpdateTouch returns early.
        sanderTransform = nullptr;
        return;
    }
    sanderTransform = &go.transform();
    ShowSander();
}

Vector3 WoodCarveCleanStep::SidePosition() const {
    // Goes by the sign of x, with zero counted as negative: from its rest at x = 8 the sander
    // leaves for 100, from x = -3 for -100.
    const float side = sanderTransform && sanderTransform->localPosition().x > 0 ? kSideX : -kSideX;
    return {side, sanderStartPosition.y, sanderStartPosition.z};
}

void WoodCarveCleanStep::ShowSander() {
    if (!sanderTransform) return;
    // Jumps out to the side before the tween starts, so the sander slides in from there and not
    // from wherever it stood.
    sanderTransform->SetLocalPosition(SidePosition());
    slide_.Kill();
    slide_ = Tweens::Move(*sanderTransform, sanderStartPosition, kSlideSeconds).SetTarget(*this);
}

void WoodCarveCleanStep::UpdateTouch(float dt) {
    if (!sanderTool || !sanderTransform) return;
    const Input& input = world().input();
    if (!TouchUtility::Enabled() && isSanding) {
        // A popup took the screen: the finger it covers lets the sander go.
        isSanding = false;
        sanderTool->isRotating = false;
    }
    if (TouchUtility::Enabled() && TouchUtility::TouchCount(input) > 0) {
        const Touch& touch = TouchUtility::GetTouch(input, 0);
        // A touch that began on a button stays barred until it ends or is cancelled, however far
        // it wanders. Only Began starts the sanding, so a finger held down through a popup must
        // lift and touch again.
        if (isFirstTouchValid) {
            if (touch.phase == TouchPhase::Began) {
                if (TouchUtility::TouchedUI(input, touch.fingerId)) {
                    isFirstTouchValid = false;
                } else {
                    isSanding = true;
                    sanderTool->isRotating = true;
                    sanderTargetPosition = RaycastPlane(touch.position + touchOffset);
                }
            } else if (touch.phase == TouchPhase::Moved) {
                sanderTargetPosition = RaycastPlane(touch.position + touchOffset);
            }
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            isSanding = false;
            sanderTool->isRotating = false;
            isFirstTouchValid = true;
        }
    }

    const Vector3 p = sanderTransform->localPosition();
    if (isSanding) {
        // A finger on the sander stops the slide-in where it is.
        slide_.Kill();
        // Pins the target to the cutting plane, which also covers the fallback target at rest
        // height 3.5 when there is no camera.
        sanderTargetPosition.y = planeHeight;
        // Covers a share of the remaining gap: at 60 frames a second 15 / 60 = 0.25 of it each
        // frame. The clamp makes a frame longer than 1/15 s land on the target and not beyond it.
        const Vector3 next = p + (sanderTargetPosition - p) * std::clamp(kFollowRate * dt, 0.0f, 1.0f);
        sanderTransform->SetLocalPosition(next);
        // A resting finger cuts nothing once the sander has caught up, because the frame's travel
        // must exceed 0.05. The height limit is 3.37 + 1 = 4.37, so a sander at its rest height of
        // 3.5 can cut at once.
        if (next.y < planeHeight + kCutClearance && glm::length(next - p) > kMinStroke) {
            const Vector2 c = ToClippingCoordinate(next);
            terrainClipper->BuildVertices(c);
            // Only a stroke that took something renews the timers, so dust and hum die down over
            // bare board even while the sander moves.
            if (surface->ExecuteClip(*terrainClipper, ClipType::Difference).changed) {
                dirtVfxPlayTime = kEffectSeconds;
                if (!isDirtVfxPlaying && dirtVfx) dirtVfx->Play();
                // Set even without a particle system, because VibrateLoop reads this flag too.
                isDirtVfxPlaying = true;
                sandSfxPlayTime = kEffectSeconds;
                if (!isSandSfxPlaying && sandSfx) ResumeSound();
                isSandSfxPlaying = true;
            }
            // Same centre and radius as the cut, so the grid and the layer agree on what is
            // sanded.
            pointCollection->Clip(c, terrainClipper->radius);
        }
    } else if (!slide_.IsActive()) {
        // Eases home only when no slide is running, or the slide and this line would both write
        // the position. At 60 frames a second it covers a tenth of the gap each frame.
        const float k = std::clamp(kHomeRate * dt, 0.0f, 1.0f);
        sanderTransform->SetLocalPosition(p + (sanderStartPosition - p) * k);
    }
    UpdateEffects(dt);
}

// The loop starts once, then pauses and resumes where it left off, as a sander's hum does.
void WoodCarveCleanStep::ResumeSound() {
    // The flag is never lowered, so after End's pause the next level resumes the same loop.
    if (sandSfxStarted_) {
        sandSfx->UnPause();
        return;
    }
    sandSfx->Play();
    sandSfxStarted_ = true;
}

void WoodCarveCleanStep::UpdateEffects(float dt) {
    // The timer must already be below zero, so the stop comes one call after it runs out: with
    // updates of 0.1 s, 0.25 falls to 0.15, 0.05 and -0.05, and the fourth call stops the dust.
    if (dirtVfxPlayTime < 0 && isDirtVfxPlaying) {
        if (dirtVfx) dirtVfx->Stop();
        isDirtVfxPlaying = false;
    } else {
        dirtVfxPlayTime -= dt;
    }
    if (sandSfxPlayTime < 0 && isSandSfxPlaying) {
        if (sandSfx) sandSfx->Pause();
        isSandSfxPlaying = false;
    } else {
        sandSfxPlayTime -= dt;
    }
    const Vector3 at = sanderTransform->localPosition();
    // Dust and sound take the sander's local position as it is, so their parents must share the
    // step's space.
    if (cutPfxTransform) cutPfxTransform->SetLocalPosition(at);
    if (cutSfxTransform) cutSfxTransform->SetLocalPosition(at);
}

Vector3 WoodCarveCleanStep::RaycastPlane(Vector2 touchPosition) const {
    const Camera* camera = gameCamera ? gameCamera : Camera::main(world());
    if (!camera) return sanderStartPosition;
    const Ray ray = camera->ScreenPointToRay(touchPosition);
    // The plane lies in the step's space; the ray comes in the world's.
    const Transform& frame = transform();
    // Normalised again because a scaled step would change the direction's length, and `enter` is
    // to be a distance in step units.
    const Ray local{frame.InverseTransformPoint(ray.origin),
                    glm::normalize(frame.InverseTransformDirection(ray.direction))};
    float enter = 0;
    plane.Raycast(local, enter);
    return local.GetPoint(enter);
}

Sequence WoodCarveCleanStep::VibrateLoop() {
    while (true) {
        if (isDirtVfxPlaying && OptionSetting::vibrateEnabled) {
            world().Get<Haptics>().Vibrate(kVibrateUnits);
            co_await WaitSeconds(kVibrateInterval);
        } else {
            // The idle branch has to wait as well, or the loop would spin without giving control
            // back.
            co_await NextFrame{};
        }
    }
}

Sequence WoodCarveCleanStep::SwipeHint() {
    TutorialSwipe* hint = cleanView ? cleanView->tutorialSwipe : nullptr;
    if (!hint) co_return;
    hint->Hide(false);
    co_await WaitSeconds(kHintDelay);
    hint->Show(true);
    // Reads `sanderTool` afresh at every check, since SpawnSander may replace the sander while the
    // hint waits.
    co_await WaitUntil([this, hint] { return sanderTool && sanderTool->isRotating && hint->isShowing(); });
    hint->Hide(true);
}

}  // namespace ws
