#include "woodturning/evaluate/evaluate_step_template.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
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
const Color kWallLight{0.62f, 0.7f, 0.78f, 1};
const Color kWallDark{0.27f, 0.32f, 0.4f, 1};
const Color kConfettiWarm{1.0f, 0.83f, 0.15f, 1};
const Color kConfettiCool{0.95f, 0.25f, 0.62f, 1};

// A workshop wall, lighter in the middle, as a small picture the sprite shader stretches: the
// material's colour fades it in over the lathe.
std::shared_ptr<Texture2D> WallPicture() {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Vector2 d = (Vector2(x, y) + 0.5f) / float(kSize) - Vector2(0.5f, 0.55f);
            const float t = glm::clamp(glm::length(d * Vector2(1.6f, 1.0f)) * 1.6f, 0.0f, 1.0f);
            image.SetPixel(x, y, glm::mix(kWallLight, kWallDark, t * t * (3 - 2 * t)));
        }
    return Texture2D::FromImage(std::move(image));
}

GameObject& BuildBackdrop(World& world, Transform* parent, const WoodturningSceneValues& v,
                          WoodturningEvaluateStep& step) {
    GameObject& go = world.CreateGameObject(kBackdrop, parent);
    go.transform().SetPosition({v.viewCenter.x, v.viewCenter.y, kBackdropZ});
    go.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad(kBackdropSize)));
    auto material = std::make_shared<Material>("sprite");
    material->SetTexture("_MainTex", WallPicture());
    material->SetColor({1, 1, 1, 0});
    go.AddComponent<MeshRenderer>(material);
    step.materialBackground = material;
    go.SetActive(false);
    return go;
}

// Paper flakes thrown up and out from above the piece, fluttering down over it.
ParticleSystem& BuildConfetti(World& world, Transform* parent) {
    GameObject& go = world.CreateGameObject(kConfetti, parent);
    go.transform().SetPosition(kTargetPosition + Vector3(0, 3.5f, -1.5f));
    auto& confetti = go.AddComponent<ParticleSystem>();
    // Awake has already started it with the defaults.
    confetti.Stop(true);
    confetti.main.playOnAwake = false;
    confetti.main.looping = false;
    confetti.main.duration = 0.5f;
    confetti.main.startLifetime = {2.2f, 3.2f};
    confetti.main.startSpeed = {5, 11};
    confetti.main.startSize = {0.25f, 0.45f};
    confetti.main.startRotation = {0, 360};
    confetti.main.startColor = MinMaxColor(kConfettiWarm, kConfettiCool);
    confetti.main.gravityModifier = 0.45f;
    confetti.main.simulationSpace = SimulationSpace::World;
    confetti.main.maxParticles = 200;
    confetti.emission.rateOverTime = 0;
    confetti.emission.bursts = {{0, 90, 1, 0.01f}, {0.15f, 60, 1, 0.01f}};
    confetti.shape.type = ParticleShapeType::Sphere;
    confetti.shape.radius = 0.8f;
    confetti.rotationOverLifetime.enabled = true;
    confetti.rotationOverLifetime.angularVelocity = {-360, 360};
    auto& renderer = go.AddComponent<ParticleRenderer>();
    // Flakes, not dots: a plain strip twice as wide as it is tall.
    auto material = std::make_shared<Material>("particle");
    material->SetTexture("_MainTex", Texture2D::FromImage(Image(8, 4, Colors::White)));
    renderer.material = material;
    return confetti;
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
