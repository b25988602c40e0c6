#include "carving/spray/carve_spray_step_template.h"

#include "carving/spray/stencil_layers.h"
#include "carving/spray/stencil_paper_controller.h"
#include "carving/spray/stencil_paper_template.h"
#include "carving/spray/wood_carve_paint_ui_view.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "core/level/level_paint.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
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
    source.playOnAwake = false;
    source.volume = volume;
    go.SetActive(false);
    return source;
}

// Made once a run: a short brush of paper laid down, a longer tearing sweep as it comes off.
AudioClipPtr PaperStickSound() {
    static const AudioClipPtr clip = Sounds::Whoosh(0.25f, 11);
    return clip;
}

AudioClipPtr PaperPeelSound() {
    static const AudioClipPtr clip = Sounds::Whoosh(0.6f, 12);
    return clip;
}

}  // namespace

CarveSprayStepParts MakeWoodCarveSprayStep(World& world, Transform* parent,
                                           std::shared_ptr<Material> woodSurfaceMaterial, CameraPivot* cameraPivot) {
    auto& step = world.CreateGameObject("stepSpray", parent).AddComponent<WoodCarveSprayStep>();
    Transform* root = &step.transform();
    const LevelPaintFrame frame;
    step.textureSize = frame.textureSize;
    step.paintTextureScale = Vector2(1 / frame.boardSize);
    step.woodSurfaceMaterial = std::move(woodSurfaceMaterial);
    step.cameraPivot = cameraPivot;
    StencilLayerMaterials layers = MakeStencilLayerMaterials();
    step.woodPaintMaterial_Full = layers.full;
    step.woodPaintMaterial_Shadow = layers.shadow;
    step.woodPaintMaterial_Decor = layers.decor;

    step.paperController = &MakeStencilPaper(world, root);
    Transform& in = world.CreateGameObject("Paper Position In", root).transform();
    in.SetLocalPosition(kPaperPositionIn);
    step.paperPositionIn = &in;
    step.sfxPaperStick = &MakeSound(world, root, "Paper Stick", PaperStickSound(), 0.6f);
    step.sfxPaperPeel = &MakeSound(world, root, "Paper Peel", PaperPeelSound(), 0.7f);

    CarvePaintScreen screen = MakeWoodCarvePaintScreen(world, root);
    step.sprayView = screen.view;
    step.canvas = screen.canvasRect;
    return {&step, screen.canvas};
}

}  // namespace ws
