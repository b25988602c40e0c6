#pragma once
// The last step of a lathe level: the finished piece is measured against its target once, lifted
// off the lathe into a presentation pose in front of a backdrop, tilted and slowly spun, and after
// the level-complete sound and the confetti the completion screen opens with the result. The
// screen itself and the collection live elsewhere: the handler hands the step two hooks for them.
#include <functional>
#include <memory>

#include "core/level/step_base.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_runner.h"
#include "woodturning/evaluate/woodturning_accuracy.h"

namespace ws {

class GameObject;
class Material;
class ParticleSystem;
class Random;
class WoodShapeController;
struct CompletionRequest;
struct PatternConstructor;

class WoodturningEvaluateStep : public StepBase {
public:
    // The waits of the level-complete effect: the sound, then the confetti before the screen.
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kSoundLead = 0.2f;
    static constexpr float kConfettiLead = 1.5f;
    // How far the piece leans as it rises, degrees about `tiltAxis`.
    static constexpr float kTiltAngle = -10;
    // The stars hang this far above the piece's centre: clear of its top, under the accuracy card.
    static constexpr float kGlowStarHeight = 4.5f;

    WoodShapeController* woodShapeController = nullptr;
    // The level's target; its name is the product id. Set by the handler at StartLevel.
    std::shared_ptr<const PatternConstructor> patternPrefab;
    ParticleSystem* particleConfetti = nullptr;
    // Reshapes the raw score; the identity line unless the scene tunes it.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    Vector3 targetPosition{0, 1.5f, -3};
    // The piece's scale in its pose, reached as it arrives: near the camera it looks bigger.
    float presentScale = 1;
    float rotateSpeed = 80;  // degrees per second
    // The lean's axis, in the log's parent frame. A turned piece is round about its own axis (x),
    // so the lean must be about another to show; about the view's axis it reads as a display pose.
    Vector3 tiltAxis{0, 0, 1};
    GameObject* background = nullptr;
    std::shared_ptr<Material> materialBackground;
    // Coins per accuracy point; the handler sets maxReward / 100 at StartLevel.
    float rewardMultiplier = 3;
    float accuracyThresholds_1 = 50;
    float accuracyThresholds_2 = 70;
    float accuracyThresholds_3 = 85;

    bool isActive = false;
    Vector3 woodUpVector{1, 0, 0};
    Vector3 woodUpVectorTarget{0, 1, 0};

    // Opens the shared completion screen with the result; wired by the handler.
    std::function<void(const CompletionRequest&)> openCompletion;
    // Closes that screen, if it is open, when the level is cleared.
    std::function<void()> closeCompletion;
    // Stores the finished piece in the collection under the target's name.
    std::function<void()> keepProduct;
    // The floor of the score is drawn from here; the game's seeded source when null.
    Random* random = nullptr;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    void KeepProduct();
    // What the screen is handed: the result and this step's payout and stars.
    CompletionRequest MakeCompletionRequest(float accuracy);

    // The last measure, from Begin; its misses show where the cut went wrong.
    const WoodturningAccuracy& result() const { return result_; }
    bool presentationRunning() const { return effect_.IsRunning(); }

private:
    Sequence LevelCompleteEffect(float accuracy);
    void Tilt(float angle);

    WoodturningAccuracy result_;
    SequenceHandle effect_;
    float tiltAngle_ = 0;
};

}  // namespace ws
