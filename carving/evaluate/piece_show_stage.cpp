#include "carving/evaluate/piece_show_stage.h"

#include <memory>

#include "carving/board/destructible_terrain.h"
#include "carving/evaluate/piece_show_step.h"
#include "carving/evaluate/set_renderer_order.h"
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

namespace ws {

namespace {

// A soft blue-grey wall, lighter in the middle: the pale wood and the colours on it stand out.
const Color kWallLight{0.66f, 0.74f, 0.82f, 1};
const Color kWallDark{0.3f, 0.35f, 0.45f, 1};
const Color kConfettiWarm{1.0f, 0.83f, 0.15f, 1};
const Color kConfettiCool{0.95f, 0.25f, 0.62f, 1};

std::shared_ptr<Texture2D> WallPicture() {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Vector2 d = (Vector2(x, y) + 0.5f) / float(kSize) - Vector2(0.5f, 0.55f);
            const float t = glm::clamp(glm::length(d * Vector2(1.3f, 1.0f)) * 1.5f, 0.0f, 1.0f);
            image.SetPixel(x, y, glm::mix(kWallLight, kWallDark, t * t * (3 - 2 * t)));
        }
    return Texture2D::FromImage(std::move(image));
}

void BuildBackdrop(World& world, PieceShowStep& step) {
    GameObject& go = world.CreateGameObject("Background", &step.transform());
    go.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad(Vector2(1))));
    auto material = std::make_shared<Material>("sprite");
    material->SetTexture("_MainTex", WallPicture());
    material->SetColor({1, 1, 1, 0});
    go.AddComponent<MeshRenderer>(material);
    go.SetActive(false);
    step.background = &go;
    step.backgroundMaterial = material;
}

// Paper flakes thrown up and out from over the stand, fluttering down past the piece.
void BuildConfetti(World& world, PieceShowStep& step) {
    GameObject& go = world.CreateGameObject("Confetti", &step.transform());
    go.transform().SetLocalPosition(PieceShowStep::kStandPosition +
                                    Vector3(0, PieceShowStep::kLift + 14, PieceShowStep::kLiftBack - 6));
    auto& confetti = go.AddComponent<ParticleSystem>();
    confetti.Stop(true);
    confetti.main.playOnAwake = false;
    confetti.main.looping = false;
    confetti.main.duration = 0.5f;
    confetti.main.startLifetime = {2.2f, 3.2f};
    confetti.main.startSpeed = {14, 30};
    confetti.main.startSize = {0.7f, 1.2f};
    confetti.main.startRotation = {0, 360};
    confetti.main.startColor = MinMaxColor(kConfettiWarm, kConfettiCool);
    confetti.main.gravityModifier = 1.2f;
    confetti.main.simulationSpace = SimulationSpace::World;
    confetti.main.maxParticles = 240;
    confetti.emission.rateOverTime = 0;
    confetti.emission.bursts = {{0, 110, 1, 0.01f}, {0.15f, 80, 1, 0.01f}};
    confetti.shape.type = ParticleShapeType::Sphere;
    confetti.shape.radius = 2;
    confetti.rotationOverLifetime.enabled = true;
    confetti.rotationOverLifetime.angularVelocity = {-360, 360};
    auto& renderer = go.AddComponent<ParticleRenderer>();
    auto material = std::make_shared<Material>("particle");
    material->SetTexture("_MainTex", Texture2D::FromImage(Image(8, 4, Colors::White)));
    renderer.material = material;
    go.SetActive(false);
    step.confettiVfx = &go;
}

// The back of the board, one board depth behind its face, in the walls' plain wood: whatever the
// spray steps lay on the face stays on the face.
MeshFilter& BuildUnderside(World& world, DestructibleTerrain& board) {
    GameObject& go = world.CreateGameObject("Underside", &board.transform());
    go.transform().SetLocalPosition({0, 0, board.depth});
    auto& filter = go.AddComponent<MeshFilter>();
    std::shared_ptr<Material> material;
    if (board.edgeMeshFilter)
        if (auto* edge = board.edgeMeshFilter->gameObject().GetComponent<MeshRenderer>())
            material = edge->material();
    go.AddComponent<MeshRenderer>(material);
    return filter;
}

}  // namespace

void BuildPieceShowStage(World& world, PieceShowStep& step, DestructibleTerrain& board, CameraPivot* cameraPivot) {
    step.wood = &board;
    step.cameraPivot = cameraPivot;
    GameObject& stand = world.CreateGameObject("Stand", &step.transform());
    stand.transform().SetLocalPosition(PieceShowStep::kStandPosition);
    stand.SetActive(false);
    step.target = &stand.transform();
    BuildBackdrop(world, step);
    BuildConfetti(world, step);
    step.invertedFaceMeshFilter = &BuildUnderside(world, board);

    auto& order = step.gameObject().AddComponent<SetRendererOrder>();
    for (MeshFilter* filter : {board.faceMeshFilter, board.edgeMeshFilter, step.invertedFaceMeshFilter})
        if (filter)
            if (auto* renderer = filter->gameObject().GetComponent<MeshRenderer>()) order.renderers.push_back(renderer);
    step.setRendererOrder = &order;
}

}  // namespace ws
