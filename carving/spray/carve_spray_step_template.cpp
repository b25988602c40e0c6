/*
 * Builds the spray step's object and returns the step with its canvas. The step is created first,
 * because the stencil parts and then the screen are made around it and wired into it.
 */
#include "carving/spray/carve_spray_step_template.h"

#include "carving/spray/stencil_spray_step_template.h"
#include "carving/spray/wood_carve_paint_ui_view.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "engine/audio/sounds.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace ws {

namespace {

// Made once a run: a short brush of paper laid down, a longer tearing sweep as it comes off.
AudioClipPtr PaperStickSound() {
    // Made on the first call and shared by later ones, so building another step reuses the clip.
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
    StencilLayerMaterials layers = MakeStencilSprayParts(world, step, std::move(woodSurfaceMaterial), cameraPivot,
                                                         {PaperStickSound(), PaperPeelSound()});
    // The step keeps the full-colour layer material that the stencil parts hand back.
    step.woodPaintMaterial_Full = layers.full;

    CarvePaintScreen screen = MakeWoodCarvePaintScreen(world, &step.transform());
    step.sprayView = screen.view;
    step.canvas = screen.canvasRect;
    // The step holds only the canvas's rect, so the canvas itself goes back to the caller.
    return {&step, screen.canvas};
}

}  // namespace ws
