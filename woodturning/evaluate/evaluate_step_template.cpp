#include "woodturning/evaluate/evaluate_step_template.h"

#include "core/level/show_stage.h"
#include "engine/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/transform.h"
#include "woodturning/evaluate/woodturning_evaluate_step.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"

namespace ws {

namespace {

using namespace EvaluateStepNames;

// The presentation pose. The lathe camera looks along +z from about 45 away at z = 0, where it
// shows at least 13.5 across. Only the headstock's front (z = -2.8) reaches towards the camera, so
// the backdrop stands just in front of it and the piece comes forward just past the backdrop:
// whatever of the log the camera sees lies nearer than its centre, so the backdrop hides the whole
// lathe and never the piece. Small enough to fit, leaning, between the completion screen's stars
// above it and the reward below it, in the middle of the screen.
constexpr Vector3 kTargetPosition{0, -1.3f, -3.3f};
constexpr float kPresentScale = 0.54f;
constexpr float kBackdropZ = -3.0f;
constexpr Vector2 kBackdropSize{60, 80};
// Star thresholds, percent: one star for a piece that reads as the target, three for a close one.
constexpr float kOneStar = 50, kTwoStars = 70, kThreeStars = 85;

// Cool and soft, so the pale wood and the warm confetti stand out from it.
const WallLook kWallLook{{0.62f, 0.7f, 0.78f, 1}, {0.27f, 0.32f, 0.4f, 1}, 1.6f, 1.6f};
const ConfettiLook kConfettiLook{{5, 11}, {0.25f, 0.45f}, 0.45f, 200, 90, 60, 0.8f};

// A workshop wall that fades in over the lathe.
GameObject& BuildBackdrop(World& world, Transform* parent, const WoodturningSceneValues& v,
                          WoodturningEvaluateStep& step) {
    GameObject& go = world.CreateGameObject(kBackdrop, parent);
    go.transform().SetPosition({v.viewCenter.x, v.viewCenter.y, kBackdropZ});
    step.materialBackground = AddShowBackdrop(go, kBackdropSize, kWallLook);
    go.SetActive(false);
    return go;
}

// Thrown up and out from above the piece, fluttering down over it.
ParticleSystem& BuildConfetti(World& world, Transform* parent) {
    GameObject& go = world.CreateGameObject(kConfetti, parent);
    go.transform().SetPosition(kTargetPosition + Vector3(0, 3.5f, -1.5f));
    return AddShowConfetti(go, kConfettiLook);
}

}  // namespace

WoodturningEvaluateStep& MakeEvaluateStep(World& world, Transform* root, const LatheSet& set) {
    const WoodturningSceneValues& values = WoodturningScene();
    auto& step = world.CreateGameObject(kStep, root).AddComponent<WoodturningEvaluateStep>();
    step.woodShapeController = set.wood;
    step.targetPosition = kTargetPosition;
    step.presentScale = kPresentScale;
    step.accuracyThresholds_1 = kOneStar;
    step.accuracyThresholds_2 = kTwoStars;
    step.accuracyThresholds_3 = kThreeStars;
    step.background = &BuildBackdrop(world, &step.transform(), values, step);
    step.particleConfetti = &BuildConfetti(world, &step.transform());
    return step;
}

}  // namespace ws
