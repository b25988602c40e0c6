#include "carving/carving_set.h"

#include <memory>

#include "carving/board/board_object.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/carve_camera.h"
#include "carving/cut/carving_machine.h"
#include "carving/cut/lathe_button.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "carving/cut/wood_carve_cut_ui_view.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/ui/canvas.h"
#include "geometry/camera/camera_pivot.h"

namespace ws {

namespace {

// The bench top lies just under the board's underside.
constexpr float kBenchTop = 2.2f;
constexpr float kCutterDiameter = 1.2f;
constexpr int kCutterSegments = 10;
// The camera looks at the board's middle from the near side, down at this angle before the step
// tilts the rig.
constexpr float kCameraDownAngle = 62;

void BuildShavings(World& world, Transform* parent, WoodCarveCutStep& step) {
    GameObject& go = world.CreateGameObject("Shavings", parent);
    auto& peel = go.AddComponent<ParticleSystem>();
    peel.main.playOnAwake = false;
    peel.main.looping = false;
    peel.main.startLifetime = {0.3f, 0.7f};
    peel.main.startSpeed = {3, 8};
    peel.main.startSize = {0.15f, 0.35f};
    peel.main.gravityModifier = 2.0f;
    peel.main.simulationSpace = SimulationSpace::World;
    peel.main.startColor = Color(0.95f, 0.88f, 0.74f, 1);
    peel.emission.rateOverTime = 0;  // only what the cut emits
    peel.shape.type = ParticleShapeType::Cone;
    peel.shape.angle = 35;
    peel.shape.radius = 0.3f;
    go.AddComponent<ParticleRenderer>();
    step.peerVfx = &peel;

    GameObject& soundGo = world.CreateGameObject("Carving Sound", parent);
    auto& sound = soundGo.AddComponent<AudioSource>();
    sound.clip = Sounds::WoodCutLoop(1.0f, 7);
    sound.loop = true;
    sound.volume = 0.5f;
    soundGo.SetActive(false);
    step.contactSfx = &soundGo;
}

// The machine's push button, standing on the bench in front of the board.
void BuildButton(World& world, Transform* parent, WoodCarveCutStep& step) {
    GameObject& go = world.CreateGameObject("Lathe Button", parent);
    go.transform().SetLocalPosition({0, 0, WoodCarveCutStep::kButtonHiddenZ});
    auto& button = go.AddComponent<LatheButton>();
    MakeMeshPart(world, &go.transform(), "Button Base", Primitives::Box({5, 1.6f, 4}),
                 {0, kBenchTop + 0.8f, 0}, MakeColorMaterial(Color(0.22f, 0.22f, 0.25f, 1)));
    GameObject& capFrame = world.CreateGameObject("Button Cap Frame", &go.transform());
    capFrame.transform().SetLocalPosition({0, kBenchTop, 0});
    MeshRenderer& cap =
        MakeMeshPart(world, &capFrame.transform(), "Button Cap", Primitives::Cylinder(1.4f, 1.2f, 32),
                     LatheButton::kReleasedPosition, MakeColorMaterial(Color(0.9f, 0.2f, 0.15f, 1)));
    button.buttonTransform = &cap.transform();
    go.SetActive(false);
    step.latheButton = &button;
}

void BuildCamera(World& world, Transform* parent, CarvingSet& set) {
    GameObject& pivotGo = world.CreateGameObject("Camera Pivot", parent);
    auto& pivot = pivotGo.AddComponent<CameraPivot>();
    GameObject& yaw = world.CreateGameObject("Pivot Yaw", &pivotGo.transform());
    GameObject& pitch = world.CreateGameObject("Pivot Pitch", &yaw.transform());
    pivot.pivotYaw = &yaw.transform();
    pivot.pivotPitch = &pitch.transform();
    pivotGo.transform().SetLocalPosition(WoodCarveCutStep::kCameraPivotPosition);
    // The mount sits on the board's middle, whatever the pivot's place.
    GameObject& mount = world.CreateGameObject("Camera Mount", &pitch.transform());
    mount.transform().SetLocalPosition(Vector3(0, WoodCarveCutStep::kBoardLocalPosition.y, 0) -
                                       WoodCarveCutStep::kCameraPivotPosition);
    mount.transform().SetLocalEulerAngles({kCameraDownAngle, 0, 0});
    auto& camera = pivotGo.AddComponent<CarveCamera>();
    camera.mount = &mount.transform();
    set.cameraPivot = &pivot;
    set.camera = &camera;
}

}  // namespace

CarvingSet BuildCarvingSet(World& world, Transform* parent) {
    CarvingSet set;
    GameObject& root = world.CreateGameObject("Carving Set", parent);
    Transform* frame = &root.transform();

    GameObject& light = world.CreateGameObject("Carving Light", frame);
    light.transform().SetEulerAngles({55, 30, 0});
    light.AddComponent<Light>().intensity = 0.95f;
    MakeMeshPart(world, frame, "Bench", Primitives::Box({120, 1, 160}), {0, kBenchTop - 0.5f, 20},
                 MakeColorMaterial(Color(0.42f, 0.3f, 0.22f, 1)));

    auto& cut = world.CreateGameObject("stepCut", parent).AddComponent<WoodCarveCutStep>();
    Transform* stepRoot = &cut.transform();

    set.woodBarkMaterial = MakeColorMaterial(Colors::White);
    BoardLook look = MakeBoardWoodLook();
    set.woodSurfaceMaterial = look.face;
    set.woodEdgeMaterial = look.edge;
    DestructibleTerrain& board =
        MakeDestructibleTerrain(world, stepRoot, look, world.Get<Physics2D>().LayerToIndex("Wood"));
    cut.wood = &board;

    GameObject& clipGo = world.CreateGameObject("Clipper", stepRoot);
    auto& clipper = clipGo.AddComponent<TerrainClipper>();
    clipper.diameter = kCutterDiameter;
    clipper.radius = kCutterDiameter / 2;
    clipper.segmentCount = kCutterSegments;
    cut.clipper = &clipper;

    BuildShavings(world, stepRoot, cut);
    BuildButton(world, stepRoot, cut);
    cut.SpawnLathe(MakeCarvingMachineTemplate(nullptr));
    // Far enough behind the board that a tall phone, whose camera stands further back, never
    // sees the parked machine under the coin counter.
    cut.latheHiddenPos = {0, 0, 130};
    // A piece rises quickly, then drifts off sideways gathering speed.
    cut.pieceLiftVerticalCurve = AnimationCurve({{0, 0, 0, 2.5f}, {0.45f, 1, 0, 0}, {1, 1, 0, 0}});
    cut.pieceLiftHorizontalCurve = AnimationCurve({{0, 0, 0, 0}, {0.25f, 0.03f, 0.4f, 0.4f}, {1, 1, 2, 0}});

    CarveCutScreen screen = MakeWoodCarveCutScreen(world, stepRoot);
    cut.cutView = screen.view;
    set.cutCanvas = screen.canvas;

    BuildCamera(world, parent, set);
    cut.cameraPivot = set.cameraPivot;
    set.cutStep = &cut;
    return set;
}

}  // namespace ws
