/*
 * Builds the laser level's objects under one root and returns pointers to the parts that are
 * driven during play. The helpers that take the LaserSet write their parts into it as they make
 * them, all reading the same scene values. The clip space has to exist before BuildBoard runs,
 * because the board's colliders are hung under it. Guide line, sparks and hum are made ready but
 * idle, and the light and table are reached only through the root.
 */
#include "laser/laser_set.h"

#include "carving/board/board_object.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "engine/audio/audio_source.h"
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
#include "laser/laser_scene.h"

namespace ws {

namespace {

void BuildTable(World& world, Transform* parent, const LaserSceneValues& v) {
    GameObject& table = world.CreateGameObject("Table", parent);
    // The quad faces -z; laid flat it faces up.
    table.transform().SetLocalEulerAngles({90, 0, 0});
    table.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad({v.tableSize, v.tableSize})));
    auto material = MakeColorMaterial(v.tableColor);
    material->SetMainTexture(nullptr);
    table.AddComponent<MeshRenderer>(material);
}

// Yaw, pitch and mount are nested in that order, so the mount takes on both of the pivot's turns
// as well as the rig's place. LaserCamera sits on the rig itself and is handed the mount, the
// transform the game camera is to stand at.
void BuildCamera(World& world, Transform* parent, const LaserSceneValues& v, LaserSet& set) {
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
    camera.view = v.camera;
    camera.mount = &mount.transform();
    set.cameraPivot = &pivot;
    set.camera = &camera;
}

void BuildBoard(World& world, Transform* parent, const LaserSceneValues& v, LaserSet& set) {
    const BoardLook look = MakeBoardWoodLook();
    set.boardFace = look.face;
    set.boardEdge = look.edge;
    DestructibleTerrain& board =
        MakeDestructibleTerrain(world, parent, look, world.Get<Physics2D>().LayerToIndex("Wood"));
    set.board = &board;
    // The board's colliders must sit in clip space, which the rotated board is not.
    if (board.colliderObject) board.colliderObject->transform().SetParent(set.clipSpace, false);

    // Being the board's child, the line moves and turns with it, so its mesh has to be given in
    // the board's local space. The mesh is empty and the object off until an outline is put in.
    GameObject& line = world.CreateGameObject("Guide Line", &board.transform());
    line.AddComponent<MeshFilter>(std::make_shared<Mesh>());
    set.guideLine = &line.AddComponent<MeshRenderer>(MakeColorMaterial(v.guideColor, "laser_guide_line"));
    line.SetActive(false);
}

void BuildCut(World& world, Transform* parent, const LaserSceneValues& v, LaserSet& set) {
    GameObject& clipperGo = world.CreateGameObject("Clipper", parent);
    auto& clipper = clipperGo.AddComponent<TerrainClipper>();
    clipper.diameter = v.cutDiameter;
    // Diameter and radius are separate fields, so a change to one must be made to the other: a cut
    // 0.5 wide needs a radius of 0.25.
    clipper.radius = v.cutDiameter / 2;
    clipper.segmentCount = v.cutSegments;
    set.clipper = &clipper;

    GameObject& sparksGo = world.CreateGameObject("Laser Sparks", parent);
    auto& sparks = sparksGo.AddComponent<ParticleSystem>();
    sparks.main.playOnAwake = false;
    sparks.main.looping = true;
    // Sparks already thrown stay on their own course when the emitter moves on along the cut.
    sparks.main.simulationSpace = SimulationSpace::World;
    sparks.emission.rateOverTime = v.sparksRate;
    ApplyParticleLook(sparks, v.sparks);
    // The cone opens along its local z: up, out of the board.
    sparksGo.transform().SetLocalEulerAngles({-90, 0, 0});
    sparksGo.AddComponent<ParticleRenderer>();
    set.sparks = &sparks;

    GameObject& humGo = world.CreateGameObject("Laser Hum", parent);
    auto& hum = humGo.AddComponent<AudioSource>();
    ApplyLoopSound(hum, v.hum);
    // The hum waits with its whole object switched off, whereas the sparks' object stays on and is
    // merely not set to play on waking.
    humGo.SetActive(false);
    set.hum = &hum;
}

}  // namespace

// The result owns no scene objects: apart from the two shared materials and the curves it holds
// plain pointers into `world`, good only as long as the objects under the root live.
LaserSet BuildLaserSet(World& world, Transform* parent) {
    const LaserSceneValues& v = LaserScene();
    LaserSet set;
    GameObject& root = world.CreateGameObject("Laser Set", parent);
    set.root = &root;
    Transform* frame = &root.transform();
    // It gets no position or turn of its own, so its x-y matches the world's only while `parent`
    // stands untransformed too.
    set.clipSpace = &world.CreateGameObject("Clip Space", frame).transform();

    MakeSceneLight(world, frame, "Laser Light", v.light);
    BuildTable(world, frame, v);
    BuildCamera(world, frame, v, set);
    BuildBoard(world, frame, v, set);
    BuildCut(world, frame, v, set);
    set.liftHorizontal = v.pieceLiftHorizontal;
    set.liftVertical = v.pieceLiftVertical;
    return set;
}

}  // namespace ws
