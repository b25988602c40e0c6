/*
 * Builds the carving level's objects from the scene values and connects them to the cut step. The
 * bench and light get a root of their own, the working parts hang under the step's transform, and
 * the camera rig goes straight under the parent. The helpers store what they make in the step or
 * in the set as they go, so the step is created before they run. The returned set holds plain
 * pointers to the objects and shares ownership of the materials only.
 */
#include "carving/carving_set.h"

#include <memory>

#include "carving/board/board_object.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/carve_camera.h"
#include "carving/carving_scene.h"
#include "carving/cut/carving_machine.h"
#include "carving/cut/lathe_button.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "carving/cut/wood_carve_cut_ui_view.h"
#include "engine/audio/audio_source.h"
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

void BuildShavings(World& world, Transform* parent, const CarvingSceneValues& v, WoodCarveCutStep& step) {
    GameObject& go = world.CreateGameObject("Shavings", parent);
    auto& peel = go.AddComponent<ParticleSystem>();
    peel.main.playOnAwake = false;
    peel.main.looping = false;
    // In world space, shavings already in the air keep their own paths when the emitter moves; in
    // local space they would be dragged along with it.
    peel.main.simulationSpace = SimulationSpace::World;
    peel.emission.rateOverTime = 0;  // only what the cut emits
    ApplyParticleLook(peel, v.shavings);
    go.AddComponent<ParticleRenderer>();
    step.peerVfx = &peel;

    GameObject& soundGo = world.CreateGameObject("Carving Sound", parent);
    ApplyLoopSound(soundGo.AddComponent<AudioSource>(), v.sound);
    // The step is given the whole object and not the source. It stays inactive, and so silent,
    // until the object is switched on.
    soundGo.SetActive(false);
    step.contactSfx = &soundGo;
}

// The machine's push button, standing on the bench in front of the board.
void BuildButton(World& world, Transform* parent, const CarvingSceneValues& v, WoodCarveCutStep& step) {
    GameObject& go = world.CreateGameObject("Lathe Button", parent);
    // Only z is set here; the parts below find their own height from the bench top.
    go.transform().SetLocalPosition({0, 0, WoodCarveCutStep::kButtonHiddenZ});
    auto& button = go.AddComponent<LatheButton>();
    // The box is centred on its position, so it is raised by half its height to stand on the
    // bench: a top of 2.2 and a height of 1.6 put the centre at y 3.
    MakeMeshPart(world, &go.transform(), "Button Base", Primitives::Box(v.buttonBaseSize),
                 {0, v.benchTop + v.buttonBaseSize.y / 2, 0}, MakeColorMaterial(v.buttonBaseColor));
    // This frame sits at the bench top so that the cap can use LatheButton::kReleasedPosition as
    // its local position unchanged. Without it, the button's constants would have to know how high
    // the bench is.
    GameObject& capFrame = world.CreateGameObject("Button Cap Frame", &go.transform());
    capFrame.transform().SetLocalPosition({0, v.benchTop, 0});
    MeshRenderer& cap = MakeMeshPart(world, &capFrame.transform(), "Button Cap",
                                     Primitives::Cylinder(v.buttonCapRadius, v.buttonCapHeight, 32),
                                     LatheButton::kReleasedPosition, MakeColorMaterial(v.buttonCapColor));
    button.buttonTransform = &cap.transform();
    go.SetActive(false);
    step.latheButton = &button;
}

void BuildCamera(World& world, Transform* parent, const CarvingSceneValues& v, CarvingSet& set) {
    GameObject& pivotGo = world.CreateGameObject("Camera Pivot", parent);
    auto& pivot = pivotGo.AddComponent<CameraPivot>();
    // Pitch hangs under yaw and the mount under pitch, so turning either one swings the mount
    // around the pivot, and a tilt follows the direction the yaw has set.
    GameObject& yaw = world.CreateGameObject("Pivot Yaw", &pivotGo.transform());
    GameObject& pitch = world.CreateGameObject("Pivot Pitch", &yaw.transform());
    pivot.pivotYaw = &yaw.transform();
    pivot.pivotPitch = &pitch.transform();
    pivotGo.transform().SetLocalPosition(WoodCarveCutStep::kCameraPivotPosition);
    // The mount sits on the board's middle, whatever the pivot's place.
    GameObject& mount = world.CreateGameObject("Camera Mount", &pitch.transform());
    // Subtracting the pivot's position cancels the offset the mount inherits from it. With the
    // board at y 3.25 and a pivot at, say, (0, 1, 2), the mount's local position is (0, 2.25, -2),
    // which lands on (0, 3.25, 0) in the parent's space as long as yaw and pitch are unturned.
    mount.transform().SetLocalPosition(Vector3(0, WoodCarveCutStep::kBoardLocalPosition.y, 0) -
                                       WoodCarveCutStep::kCameraPivotPosition);
    mount.transform().SetLocalEulerAngles({v.cameraDownAngle, 0, 0});
    // The component knows only its view and mount so far; it moves nothing until Apply lends it a
    // camera.
    auto& camera = pivotGo.AddComponent<CarveCamera>();
    camera.view = v.camera;
    camera.mount = &mount.transform();
    set.cameraPivot = &pivot;
    set.camera = &camera;
}

}  // namespace

CarvingSet BuildCarvingSet(World& world, Transform* parent) {
    const CarvingSceneValues& v = CarvingScene();
    CarvingSet set;
    GameObject& root = world.CreateGameObject("Carving Set", parent);
    Transform* frame = &root.transform();

    MakeSceneLight(world, frame, "Carving Light", v.light);
    // The bench is lowered by half its thickness so that its upper side lies at benchTop: 2.2 with
    // a thickness of 1 gives a centre at 1.7.
    MakeMeshPart(world, frame, "Bench", Primitives::Box(v.benchSize),
                 {0, v.benchTop - v.benchSize.y / 2, v.benchCenterZ}, MakeColorMaterial(v.benchColor));

    auto& cut = world.CreateGameObject("stepCut", parent).AddComponent<WoodCarveCutStep>();
    Transform* stepRoot = &cut.transform();

    set.woodBarkMaterial = MakeColorMaterial(Colors::White);
    BoardLook look = MakeBoardWoodLook();
    // The set keeps the same material objects that are handed to the board builder, so its holder
    // can change them later.
    set.woodSurfaceMaterial = look.face;
    set.woodEdgeMaterial = look.edge;
    DestructibleTerrain& board =
        MakeDestructibleTerrain(world, stepRoot, look, world.Get<Physics2D>().LayerToIndex("Wood"));
    cut.wood = &board;

    GameObject& clipGo = world.CreateGameObject("Clipper", stepRoot);
    auto& clipper = clipGo.AddComponent<TerrainClipper>();
    clipper.diameter = v.cutterDiameter;
    // TerrainClipper::Awake halves the diameter once. Setting the radius here as well keeps the
    // two in agreement whether Awake runs before or after these lines.
    clipper.radius = v.cutterDiameter / 2;
    clipper.segmentCount = v.cutterSegments;
    cut.clipper = &clipper;

    BuildShavings(world, stepRoot, v, cut);
    BuildButton(world, stepRoot, v, cut);
    cut.SpawnLathe(MakeCarvingMachineTemplate(nullptr));
    cut.latheHiddenPos = v.machineHiddenPosition;
    cut.pieceLiftVerticalCurve = v.pieceLiftVertical;
    cut.pieceLiftHorizontalCurve = v.pieceLiftHorizontal;

    CarveCutScreen screen = MakeWoodCarveCutScreen(world, stepRoot);
    cut.cutView = screen.view;
    set.cutCanvas = screen.canvas;

    // This fills set.cameraPivot, which the next line passes to the step, so it has to come first.
    // The rig hangs under the parent and not under the step, so switching the step's object off
    // does not stop the camera from following its mount.
    BuildCamera(world, parent, v, set);
    cut.cameraPivot = set.cameraPivot;
    set.cutStep = &cut;
    return set;
}

}  // namespace ws
