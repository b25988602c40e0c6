/*
 * Builds the scene objects of the laser level under one root and returns pointers to those that
 * the level drives later. BuildLaserSet makes the root and the clip space first, because the
 * helpers parent their objects to them, then runs the helpers, which fill in the same LaserSet.
 * The guide line and the hum start switched off and the sparks do not play by themselves, so the
 * level has to start each of them.
 */
#include "laser/laser_set.h"

#include "carving/board/board_object.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/game_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_parts.h"
#include "engine/transform.h"
#include "geometry/camera/camera_pivot.h"
#include "laser/laser_camera.h"

namespace ws {

namespace {

// Wide enough that a tall phone, looking far across it, never sees past its far edge.
constexpr float kTableSize = 400;
const Color kTableColor{0.36f, 0.33f, 0.31f, 1};
const Color kGuideColor{0.25f, 0.85f, 1.0f, 1};
const Color kSparkHot{1, 0.95f, 0.6f, 1}, kSparkCool{1, 0.45f, 0.1f, 1};

void BuildTable(World& world, Transform* parent) {
    GameObject& table = world.CreateGameObject("Table", parent);
    // The quad faces -z; laid flat it faces up.
    table.transform().SetLocalEulerAngles({90, 0, 0});
    table.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad({kTableSize, kTableSize})));
    auto material = MakeColorMaterial(kTableColor);
    material->SetMainTexture(nullptr);
    table.AddComponent<MeshRenderer>(material);
}

// The objects nest as rig, yaw, pitch, mount. LaserCamera copies the mount's world pose, so
// turning yaw or pitch swings the camera around the rig's origin without touching the camera
// itself.
void BuildCamera(World& world, Transform* parent, LaserSet& set) {
    GameObject& rig = world.CreateGameObject("Camera Pivot", parent);
    auto& pivot = rig.AddComponent<CameraPivot>();
    GameObject& yaw = world.CreateGameObject("Yaw", &rig.transform());
    GameObject& pitch = world.CreateGameObject("Pitch", &yaw.transform());
    GameObject& mount = world.CreateGameObject("Camera Mount", &pitch.transform());
    pivot.pivotYaw = &yaw.transform();
    pivot.pivotPitch = &pitch.transform();
    // Where the cut step puts the rig, so the mount placed now stays right when it does.
    rig.transform().SetLocalPosition({0, -5.7f, -5.5f});
    pivot.SetAngles(-7, 0);
    auto& camera = rig.AddComponent<LaserCamera>();
    camera.mount = &mount.transform();
    set.cameraPivot = &pivot;
    set.camera = &camera;
}

// Needs set.clipSpace to exist already, since the board's colliders are moved under it.
void BuildBoard(World& world, Transform* parent, LaserSet& set) {
    const BoardLook look = MakeBoardWoodLook();
    // The set shares the board's own two materials, so a change made through the set shows on the
    // board.
    set.boardFace = look.face;
    set.boardEdge = look.edge;
    DestructibleTerrain& board =
        MakeDestructibleTerrain(world, parent, look, world.Get<Physics2D>().LayerToIndex("Wood"));
    set.board = &board;
    // The board's colliders must sit in clip space, which the rotated board is not.
    if (board.colliderObject) board.colliderObject->transform().SetParent(set.clipSpace, false);

    // A child of the board, so the line moves and turns with it and its mesh has to be given in
    // the board's local space.
    GameObject& line = world.CreateGameObject("Guide Line", &board.transform());
    // The mesh starts empty; the outline has to be filled in before the line is shown.
    line.AddComponent<MeshFilter>(std::make_shared<Mesh>());
    set.guideLine = &line.AddComponent<MeshRenderer>(MakeColorMaterial(kGuideColor, "laser_guide_line"));
    line.SetActive(false);
}

void BuildCut(World& world, Transform* parent, LaserSet& set) {
    GameObject& clipperGo = world.CreateGameObject("Clipper", parent);
    auto& clipper = clipperGo.AddComponent<TerrainClipper>();
    // The clipper keeps diameter and radius as separate fields, so both come from the one
    // constant: 0.5 and 0.25. Change them together.
    clipper.diameter = kLaserCutDiameter;
    clipper.radius = kLaserCutDiameter / 2;
    clipper.segmentCount = 10;
    set.clipper = &clipper;

    GameObject& sparksGo = world.CreateGameObject("Laser Sparks", parent);
    auto& sparks = sparksGo.AddComponent<ParticleSystem>();
    sparks.main.playOnAwake = false;
    sparks.main.looping = true;
    sparks.main.startLifetime = {0.2f, 0.5f};
    sparks.main.startSpeed = {3, 8};
    sparks.main.startSize = {0.1f, 0.25f};
    sparks.main.gravityModifier = 1.2f;
    // Sparks already thrown stay where they are while the emitter moves on along the cut, instead
    // of being dragged with it.
    sparks.main.simulationSpace = SimulationSpace::World;
    sparks.main.startColor = {kSparkHot, kSparkCool};
    // At 90 a second, each living at most 0.5 seconds, about 45 sparks are alive at once at the
    // most.
    sparks.emission.rateOverTime = 90;
    sparks.shape.type = ParticleShapeType::Cone;
    sparks.shape.angle = 55;
    sparks.shape.radius = 0.1f;
    // The cone opens along its local z: up, out of the board.
    sparksGo.transform().SetLocalEulerAngles({-90, 0, 0});
    sparksGo.AddComponent<ParticleRenderer>();
    set.sparks = &sparks;

    GameObject& humGo = world.CreateGameObject("Laser Hum", parent);
    auto& hum = humGo.AddComponent<AudioSource>();
    hum.clip = Sounds::WoodCutLoop(0.9f, 11);
    hum.loop = true;
    hum.volume = 0.35f;
    // Left inactive like the guide line, so whoever runs the cut has to activate this object
    // before the loop can be heard.
    humGo.SetActive(false);
    set.hum = &hum;
}

}  // namespace

// Apart from the two shared board materials, the object and component members are plain pointers
// into what the world creates here, so they are good only while those objects live.
LaserSet BuildLaserSet(World& world, Transform* parent) {
    LaserSet set;
    GameObject& root = world.CreateGameObject("Laser Set", parent);
    set.root = &root;
    Transform* frame = &root.transform();
    // Must come before BuildBoard, which hangs the board's colliders here. It gets no offset or
    // turn of its own under the root.
    set.clipSpace = &world.CreateGameObject("Clip Space", frame).transform();

    GameObject& light = world.CreateGameObject("Laser Light", frame);
    // Set through the world angles, unlike the local ones used elsewhere here, so the light's
    // direction does not depend on how the parent is turned.
    light.transform().SetEulerAngles({55, 20, 0});
    light.AddComponent<Light>().intensity = 1.1f;

    BuildTable(world, frame);
    BuildCamera(world, frame, set);
    BuildBoard(world, frame, set);
    BuildCut(world, frame, set);

    // A piece rises quickly, then drifts out while it still climbs a little.
    set.liftHorizontal = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The middle key puts 0.8 of the climb into the first 0.35 of the time and leaves 0.2 for the
    // rest. The curve ends flat, so the piece does not stop with a jerk.
    set.liftVertical = AnimationCurve({{0, 0, 0, 3}, {0.35f, 0.8f, 1, 1}, {1, 1, 0, 0}});
    return set;
}

}  // namespace ws
