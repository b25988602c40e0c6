#include "woodturning/level/lathe_set.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/turning_mesh_projection_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/skin_controllers.h"
#include "woodturning/level/woodturning_scene.h"

namespace ws {

namespace {

// The bench reaches past every edge of the screen; its wood repeats about once a screen width.
constexpr float kTableSize = 40;
constexpr float kTableTileSize = 16;

// The lathe seen from above, its axis along x through the origin: the log's ends sit on the
// spindle (left) and the tailstock's centre (right) at x = +-w/2; the bed lies under the log, the
// tool rest in front of the wood where the chisel comes up.
void BuildLathe(World& world, Transform* parent, const WoodturningSceneValues& v, LatheSet& set) {
    const float w = v.logWidth, r = v.logHeight;
    const Color body(0.85f, 0.3f, 0.2f, 1), metal(0.75f, 0.76f, 0.78f, 1);
    GameObject& lathe = world.CreateGameObject("Lathe", parent);
    auto& skin = lathe.AddComponent<LatheSkinController>();
    Transform* root = &lathe.transform();

    // The bed runs in front of the log, under the tool rest, rather than straight under it: seen
    // from above, whatever lies under the log shows through every cut, and a flat slab of casting
    // there read as a hole in the wood. Through a cut the player sees the bench instead.
    const float bedZ = r + 1.2f, bedY = -r - 1.3f;
    skin.bodyRenderers.push_back(
        &MakeMeshPart(world, root, "Bed", Primitives::Box({w + 8, 1.0f, 1.6f}), {0, bedY, bedZ}, body));
    skin.bodyRenderers.push_back(&MakeMeshPart(world, root, "Headstock",
                                               Primitives::Box({3.2f, 2 * r + 2.4f, 2 * r}),
                                               {-w / 2 - 2.6f, 0, bedZ - r}, body));
    skin.bodyRenderers.push_back(&MakeMeshPart(world, root, "Tailstock",
                                               Primitives::Box({2.6f, r + 1.6f, r + 1}),
                                               {w / 2 + 2.8f, 0, bedZ - (r + 1) / 2}, body));
    // Cylinders stand along y; turned onto the axis.
    skin.metalRenderers.push_back(&MakeMeshPart(world, root, "Spindle", Primitives::Cylinder(0.9f, 1.2f, 32),
                                                {-w / 2 - 0.55f, 0, 0}, metal, {0, 0, 90}));
    MeshRenderer& quill = MakeMeshPart(world, root, "Tailstock Quill", Primitives::Cylinder(0.45f, 1.8f, 24),
                                       {w / 2 + 0.85f, 0, 0}, metal, {0, 0, 90});
    skin.metalRenderers.push_back(&quill);
    MeshRenderer& rest = MakeMeshPart(world, root, "Tool Rest", Primitives::Box({w + 1, 0.35f, 0.35f}),
                                      {0, -r - 0.9f, 0.6f}, metal);
    skin.metalRenderers.push_back(&rest);
    MeshRenderer& post = MakeMeshPart(world, root, "Tool Post", Primitives::Box({0.7f, 0.7f, bedZ - 0.6f}),
                                      {0, -r - 0.9f, (bedZ + 0.6f) / 2}, body);
    skin.bodyRenderers.push_back(&post);

    set.latheSkin = &skin;
}

void BuildLog(World& world, Transform* parent, const WoodturningSceneValues& v, LatheSet& set) {
    Physics2D& physics = world.Get<Physics2D>();
    GameObject& log = world.CreateGameObject("Log", parent);
    log.layer = physics.LayerToIndex("Wood");
    auto& shape = log.AddComponent<WoodShapeController>();
    shape.Configure(v.logWidth, v.logHeight, v.logSegments);
    log.AddComponent<MeshFilter>();
    // Unpainted until the level hands the log its paint texture.
    auto wood = MakeColorMaterial(Color(0.9f, 0.75f, 0.52f, 1), "turned_wood");
    wood->SetTexture("_PaintTex", Graphics::clearTexture());
    set.logRenderer = &log.AddComponent<MeshRenderer>(wood);
    log.AddComponent<TurningMeshBuilder>();

    // The outline the chisel feels as wood; switched off by the profile while the log is clear.
    GameObject& bound = world.CreateGameObject("Wood Bound", &log.transform());
    bound.tag = Chisel::kWoodBoundTag;
    bound.layer = log.layer;
    shape.edgeCollider2D = &bound.AddComponent<ChainCollider2D>();
    set.wood = &shape;

    GameObject& border = world.CreateGameObject("Pattern Bound", parent);
    border.tag = Chisel::kPatternBoundTag;
    border.layer = physics.LayerToIndex("WoodTrigger");
    set.patternCollider = &border.AddComponent<EdgeCollider2D>();
    border.SetActive(false);
}

// The piece and its mirror image standing upright, small, above the lathe.
void BuildProjection(World& world, Transform* parent, const WoodturningSceneValues& v, LatheSet& set) {
    GameObject& go = world.CreateGameObject("Top Projection", parent);
    go.transform().SetLocalPosition({v.projectionPosition.x, v.projectionPosition.y, 0});
    go.transform().SetLocalEulerAngles({0, 0, 90});
    go.transform().SetLocalScale(Vector3(v.projectionScale));
    go.AddComponent<MeshFilter>();
    auto material = MakeColorMaterial(v.projectionColor, "unlit");
    go.AddComponent<MeshRenderer>(material);
    auto& projection = go.AddComponent<TurningMeshProjectionBuilder>();
    projection.controller = set.wood;
    set.projection = &projection;
}

void BuildShavings(World& world, Transform* parent, const WoodturningSceneValues& v, LatheSet& set) {
    GameObject& go = world.CreateGameObject("Peel", parent);
    auto& peel = go.AddComponent<ParticleSystem>();
    peel.main.playOnAwake = false;
    peel.main.looping = true;
    peel.main.startLifetime = {0.35f, 0.8f};
    peel.main.startSpeed = {4, 9};
    peel.main.startSize = {0.12f, 0.3f};
    peel.main.gravityModifier = 1.6f;
    peel.main.simulationSpace = SimulationSpace::World;
    peel.main.startColor = Color(0.93f, 0.82f, 0.62f, 1);
    peel.emission.rateOverTime = 70;
    peel.shape.type = ParticleShapeType::Cone;
    peel.shape.angle = 40;
    peel.shape.radius = 0.2f;
    go.AddComponent<ParticleRenderer>();
    set.peel = &peel;

    GameObject& soundGo = world.CreateGameObject("Turning Sound", parent);
    auto& sound = soundGo.AddComponent<AudioSource>();
    sound.clip = Sounds::WoodCutLoop();
    sound.loop = true;
    sound.volume = v.turningVolume;
    set.turningAudio = &sound;
}

// The bench top as a grid whose vertex colours darken towards the edges of the view: the bench
// takes the player's table skin, and the vignette keeps the eye on the log in the middle.
Mesh BenchTop(const WoodturningSceneValues& v) {
    constexpr int kCells = 48;
    Mesh mesh;
    const float half = kTableSize / 2, cell = kTableSize / kCells;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
            const Vector2 p(-half + i * cell, -half + j * cell);
            const float rim = glm::length((p - v.viewCenter) / v.tableVignetteSize);
            const float shade = 1 - v.tableVignette * glm::smoothstep(0.3f, 1.0f, rim);
            mesh.positions.push_back({p, 0});
            mesh.normals.push_back({0, 0, -1});
            mesh.uv[0].push_back({static_cast<float>(i) / kCells, static_cast<float>(j) / kCells});
            mesh.colors.push_back({shade, shade, shade, 1});
        }
    // Wound as the engine's quads are, facing the camera at -z.
    for (uint32_t i = 0; i < kCells; ++i)
        for (uint32_t j = 0; j < kCells; ++j) {
            const uint32_t a = i * (kCells + 1) + j, b = a + 1, c = b + kCells + 1, d = a + kCells + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

LatheSet BuildLatheSet(World& world, Transform* parent, const WoodturningSceneValues& values) {
    LatheSet set;
    GameObject& root = world.CreateGameObject("Lathe Set", parent);
    set.root = &root;
    Transform* frame = &root.transform();

    GameObject& light = world.CreateGameObject("Lathe Light", frame);
    light.transform().SetEulerAngles({35, 25, 0});
    light.AddComponent<Light>().intensity = 1.1f;

    // Tinted darker and cooler than any log, so the pale wood stands out from the bench.
    MeshRenderer& table =
        MakeMeshPart(world, frame, "Table", BenchTop(values), {0, 0, values.tableDepth}, values.tableTint);
    table.material()->SetMainTexture(nullptr);
    auto& tableSkin = table.gameObject().AddComponent<TableSkinController>();
    tableSkin.tableRenderer = &table;
    tableSkin.tiling = kTableSize / kTableTileSize;
    set.table = &tableSkin;

    BuildLathe(world, frame, values, set);
    BuildLog(world, frame, values, set);
    BuildProjection(world, frame, values, set);
    BuildShavings(world, frame, values, set);
    return set;
}

}  // namespace ws
