/*
 * Scores the turned log and shows it off. Begin measures it, then moves, scales and leans it while
 * the backdrop fades in; when the move completes, LevelCompleteEffect plays the sound and the
 * confetti and passes a CompletionRequest to openCompletion. OnUpdate keeps the log spinning
 * throughout, about the axis that Tilt updates as the log leans. The pattern, the reward
 * multiplier and the callbacks have to be set before Begin.
 */
#include "woodturning/evaluate/woodturning_evaluate_step.h"

#include "core/audio/audio_utils.h"
#include "core/level/pattern_collection.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "screens/level_completed/completion_request.h"
#include "woodturning/evaluate/woodturning_accuracy.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

namespace {

constexpr const char* kMode = "woodturning";

}  // namespace

void WoodturningEvaluateStep::Initialize() {
    woodUpVector = {1, 0, 0};
    woodUpVectorTarget = Quat::AngleAxis(10, {1, 0, 0}) * Vector3(0, 1, 0);
    if (!woodShapeController) Log::Error("Evaluate step has no log to measure");
}

void WoodturningEvaluateStep::StartLevel() {
    isCompleted = false;
}

void WoodturningEvaluateStep::ClearLevel() {
    if (closeCompletion) closeCompletion();
}

void WoodturningEvaluateStep::Begin() {
    isActive = true;
    // Zeroed before the tilt tween starts, so that Tilt's first step is measured from the pose the
    // log has now.
    tiltAngle_ = 0;
    result_ = woodShapeController
                  ? CalculateWoodturningAccuracy(*woodShapeController, patternPrefab.get(), &curve, random)
                  : WoodturningAccuracy{};
    const float accuracy = result_.accuracy;

    if (woodShapeController) {
        // Off the centres, up to where the screen leaves room for it; the show starts once it is there.
        LifeToken life = lifeToken();
        Tweens::Move(woodShapeController->transform(), targetPosition, kMoveDuration)
            .OnComplete([this, life, accuracy] {
                // The move runs on the log's transform, not on this step, so the token is tested
                // before any member is touched.
                if (IsAlive(life) && gameObject().activeInHierarchy())
                    effect_ = StartSequence(*this, LevelCompleteEffect(accuracy));
            });
        // Relative to the scale the log has now: at 0.54, a second Begin without restoring the
        // scale would bring it to about 0.29.
        if (presentScale != 1)
            Tweens::Scale(woodShapeController->transform(),
                          woodShapeController->transform().localScale() * presentScale, kMoveDuration);
        // It leans as it rises, and keeps spinning about the leaning axis.
        Tweens::To<float>(
            world(), [this] { return tiltAngle_; }, [this](float angle) { Tilt(angle); }, kTiltAngle,
            kMoveDuration)
            .SetTarget(*this);
    }

    if (background) background->SetActive(true);
    if (materialBackground) {
        // The tween's lambdas hold this copy, so the material lives as long as they do, whatever
        // happens to the member.
        std::shared_ptr<Material> material = materialBackground;
        material->SetColor({1, 1, 1, 0});
        Tweens::To<Vector4>(
            world(), [material] { return Vector4(material->color()); },
            [material](Vector4 c) { material->SetColor(Color(c)); }, Vector4(1, 1, 1, 1), kMoveDuration)
            .SetTarget(*this);
    }
}

// The tween passes the whole angle, but only the change is applied, because OnUpdate turns the
// same rotation in between and setting it outright would undo the spin. Going from 3 to 5 degrees,
// the log turns by 2.
void WoodturningEvaluateStep::Tilt(float angle) {
    if (!woodShapeController) return;
    Transform& log = woodShapeController->transform();
    // Turned in the parent's frame by what the tween moved on since last time.
    const float step = angle - tiltAngle_;
    tiltAngle_ = angle;
    log.SetLocalRotation(Quat::AngleAxis(step, tiltAxis) * log.localRotation());
    // The log's own axis, in the parent's frame: the spin follows the lean.
    woodUpVector = log.localRotation() * Vector3(1, 0, 0);
}

void WoodturningEvaluateStep::End() {
    isActive = false;
    // Stops an effect still in its waits from opening the completion screen after the step is
    // over.
    StopSequence(effect_);
    if (background) background->SetActive(false);
    isCompleted = true;
}

void WoodturningEvaluateStep::OnUpdate(float /*dt*/) {
    if (!isActive || !woodShapeController) return;
    Transform& log = woodShapeController->transform();
    const float degrees = rotateSpeed * world().time().deltaTime;
    // Multiplied from the left, so woodUpVector must be in the parent's frame, as Tilt leaves it.
    // Turning the log about its own axis doesn't move that axis, so nothing needs updating here.
    log.SetLocalRotation(Quat::AngleAxis(degrees, woodUpVector) * log.localRotation());
}

void WoodturningEvaluateStep::KeepProduct() {
    if (keepProduct)
        keepProduct();
    else
        Log::Warning("Evaluate step can't keep the piece: no collection is wired");
}

CompletionRequest WoodturningEvaluateStep::MakeCompletionRequest(float accuracy) {
    CompletionRequest request;
    request.mode = kMode;
    // Taken from the pose the log moves to, not from its transform, so the spin and lean don't
    // affect it.
    request.glowStarWorldPosition = targetPosition + Vector3(0, kGlowStarHeight, 0);
    request.accuracy = accuracy;
    request.rewardMultiplier = rewardMultiplier;
    request.accuracyThresholds_1 = accuracyThresholds_1;
    request.accuracyThresholds_2 = accuracyThresholds_2;
    request.accuracyThresholds_3 = accuracyThresholds_3;
    // The screen may outlive the level by a frame or two; a piece whose level is gone is not kept.
    request.KeepProduct = [this, life = lifeToken()] {
        if (IsAlive(life)) KeepProduct();
    };
    request.productKept = true;
    request.claimX3 = false;
    return request;
}

// The accuracy comes by value since the coroutine still needs it after both waits, long after its
// caller has returned.
Sequence WoodturningEvaluateStep::LevelCompleteEffect(float accuracy) {
    AudioUtils::PlayLevelCompleted();
    co_await WaitSeconds(kSoundLead);
    if (particleConfetti) particleConfetti->Play();
    co_await WaitSeconds(kConfettiLead);
    if (openCompletion)
        openCompletion(MakeCompletionRequest(accuracy));
    else
        Log::Error("Evaluate step has no completion screen to open");
}

}  // namespace ws
