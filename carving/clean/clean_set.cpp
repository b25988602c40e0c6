/*
 * Builds the sanding step from its scene values: a second, thin terrain laid over the board, and
 * the tools and effects that work on it. BuildCleanSet makes the step first, because the other
 * parts hang under its transform and are stored in its fields. Sizes and positions are tied to the
 * board's constants and to the sander's height, so the layer, the cutting circle and the disc meet
 * in the same place.
 */
#include "carving/clean/clean_set.h"

#include "carving/board/board_object.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/clean/clean_scene.h"
#include "carving/clean/peel_particle_collision.h"
#include "carving/clean/sander_tool.h"
#include "carving/clean/wood_carve_clean_step.h"
#include "carving/clean/wood_carve_clean_ui_view.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "geometry/polygon/clip_point_collection.h"

namespace ws {

namespace {

void BuildDust(World& world, Transform* parent, const CleanSceneValues& v, WoodCarveCleanStep& step) {
    GameObject& go = world.CreateGameObject("Sanding Dust", parent);
    go.transform().SetLocalEulerAngles({-90, 0, 0});  // the cone opens upwards
    auto& dust = go.AddComponent<ParticleSystem>();
    dust.main.playOnAwake = false;
    // With looping on and a steady rate, dust keeps coming for as long as the system plays;
    // starting and stopping it is left to the holder of dirtVfx.
    dust.main.looping = true;
    // The floor below compares particle positions with a world height, which works only in world
    // space. In local space the -90 degree turn above would tilt the axis it measures along.
    dust.main.simulationSpace = SimulationSpace::World;
    dust.emission.rateOverTime = v.dustRate;
    ApplyParticleLook(dust, v.dust);
    go.AddComponent<ParticleRenderer>();
    // Dust settles on the board's face instead of falling through it.
    auto& floor = go.AddComponent<PeelParticleCollision>();
    floor.particleSystems = {&dust};
    // With the axis pointing down, a particle's distance along it is -y, so the bound is the
    // floor's height negated. For a floor at 3.3, a particle at y 3.2 measures -3.2, which is past
    // -3.3, and is put back.
    floor.axis = {0, -1, 0};
    floor.boundZ = -v.dustFloor;
    step.dirtVfx = &dust;

    GameObject& soundGo = world.CreateGameObject("Sanding Sound", parent);
    auto& sound = soundGo.AddComponent<AudioSource>();
    ApplyLoopSound(sound, v.sound);
    // This comes after ApplyLoopSound so that it has the last word on the flag; the source then
    // waits to be played.
    sound.playOnAwake = false;
    step.sandSfx = &sound;
}

}  // namespace

// The layer is a board of its own, as wide as the one under it and as thin as a rough skin, with
// no colliders (no tool feels it) and nothing that splits off (sanded islands stay put).
DestructibleTerrain& MakeRoughLayer(World& world, Transform* parent, const CleanSceneValues& v,
                                    std::shared_ptr<Material>* faceMaterial,
                                    std::shared_ptr<Material>* edgeMaterial) {
    GameObject& go = world.CreateGameObject("Rough Layer", parent);
    auto& terrain = go.AddComponent<DestructibleTerrain>();
    const BoardLook look = MakeBoardWoodLook(v.surfaceColor, v.surfaceEdgeColor);
    // The caller gets a share of the same material the renderer below is given, not a separate
    // one.
    if (faceMaterial) *faceMaterial = look.face;
    if (edgeMaterial) *edgeMaterial = look.edge;
    GameObject& face = world.CreateGameObject("Face", &go.transform());
    terrain.faceMeshFilter = &face.AddComponent<MeshFilter>();
    face.AddComponent<MeshRenderer>(look.face);
    GameObject& edge = world.CreateGameObject("Edge", &go.transform());
    terrain.edgeMeshFilter = &edge.AddComponent<MeshFilter>();
    edge.AddComponent<MeshRenderer>(look.edge);
    // Ten blocks of 3 make a square 30 wide, which covers a board whose corner lies at -15. If the
    // board's grid changes, these numbers must follow it.
    terrain.blockSize = 3;
    terrain.resolutionX = terrain.resolutionY = 10;
    // The same depth raises the layer below: 0.12 above a face at 3.25 puts its top at 3.37, the
    // built-in planeHeight. Changing depth or planeHeight alone leaves the disc floating above the
    // layer or sunk into it.
    terrain.depth = v.surfaceDepth;
    terrain.detachable = false;
    // Its face lies `depth` above the board's, its walls reaching down to it.
    go.transform().SetLocalPosition(WoodCarveCutStep::kBoardLocalPosition + Vector3(0, v.surfaceDepth, 0));
    // The layer is turned exactly like the board, so that points on the two run along the same
    // axes.
    go.transform().SetLocalEulerAngles(WoodCarveCutStep::kBoardLocalEuler);
    return terrain;
}

CleanSet BuildCleanSet(World& world, Transform* parent) {
    const CleanSceneValues& v = CleanScene();
    CleanSet set;
    auto& step = world.CreateGameObject("stepClean", parent).AddComponent<WoodCarveCleanStep>();
    Transform* root = &step.transform();
    step.surface = &MakeRoughLayer(world, root, v, &set.layerMaterial, &set.layerEdgeMaterial);
    step.planeHeight = v.planeHeight;
    // With an offset of (15, 15), a sander at x 0, z 0 works on board point (15, 15), the middle
    // of a board 30 wide.
    step.clipOffset = v.clipOffset;

    auto& clipper = world.CreateGameObject("Sanding Circle", root).AddComponent<TerrainClipper>();
    // The diameter has to be set too, since Awake derives the radius from it; left at its default
    // of 1.2, it could turn a radius of 2.2 into 0.6.
    clipper.diameter = 2 * v.clipRadius;
    clipper.radius = v.clipRadius;
    clipper.segmentCount = v.clipSegments;
    step.terrainClipper = &clipper;

    auto& grid = world.CreateGameObject("Check Points", root).AddComponent<ClipPointCollection>();
    grid.resolution = v.gridResolution;
    grid.offset = v.gridOffset;
    grid.padding = v.gridPadding;
    step.pointCollection = &grid;

    BuildDust(world, root, v, step);
    step.SpawnSander(MakeSanderTemplate(nullptr));

    CarveCleanScreen screen = MakeWoodCarveCleanScreen(world, root);
    step.cleanView = screen.view;
    set.step = &step;
    set.canvas = screen.canvas;
    return set;
}

}  // namespace ws
