/*
 * Fills in the scene values that stencil spray steps share and creates the paper, the slide-in
 * marker and the two sounds under the step's object. The sizes are all read from one default
 * `LevelPaintFrame`, which keeps the sheet, the paint texture and its scale in agreement. It only
 * wires things up: `SetUpPaper` later reads these values to make the textures and the mesh, so
 * this has to run before it.
 */
#include "carving/spray/stencil_spray_step_template.h"

#include "carving/spray/stencil_paper_template.h"
#include "carving/spray/stencil_spray_step.h"
#include "core/level/level_paint.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace ws {

namespace {

// Off the board's left, beyond what the camera sees.
constexpr Vector3 kPaperPositionIn{-48, 0, 0};

AudioSource& MakeSound(World& world, Transform* parent, const char* name, AudioClipPtr clip, float volume) {
    GameObject& go = world.CreateGameObject(name, parent);
    auto& source = go.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    // Keeps the sound silent when `SetPaperSoundsActive` switches its object on; it waits for an
    // explicit `Play`.
    source.playOnAwake = false;
    source.volume = volume;
    go.SetActive(false);
    return source;
}

}  // namespace

StencilLayerMaterials MakeStencilSprayParts(World& world, StencilSprayStep& step,
                                            std::shared_ptr<Material> woodSurfaceMaterial, CameraPivot* cameraPivot,
                                            const StencilPaperSounds& sounds) {
    Transform* root = &step.transform();
    const LevelPaintFrame frame;
    step.textureSize = frame.textureSize;
    // One over the board's size, so crossing the board once crosses the texture once: a size of 30
    // gives 1/30 per unit.
    step.paintTextureScale = Vector2(1 / frame.boardSize);
    step.paperSize = Vector2(frame.boardSize);
    step.woodSurfaceMaterial = std::move(woodSurfaceMaterial);
    step.cameraPivot = cameraPivot;
    StencilLayerMaterials layers = MakeStencilLayerMaterials();
    step.woodPaintMaterial_Shadow = layers.shadow;
    step.woodPaintMaterial_Decor = layers.decor;

    step.paperController = &MakeStencilPaper(world, root);
    Transform& in = world.CreateGameObject("Paper Position In", root).transform();
    in.SetLocalPosition(kPaperPositionIn);
    step.paperPositionIn = &in;
    step.sfxPaperStick = &MakeSound(world, root, "Paper Stick", sounds.stick, 0.6f);
    step.sfxPaperPeel = &MakeSound(world, root, "Paper Peel", sounds.peel, 0.7f);
    return layers;
}

}  // namespace ws
