/*
 * Puts the step, its brush and its sound source on one object, and the decal row inside the screen
 * built beneath it. Row and step share the same Painter, so the decal chosen in the row is the
 * image the next tap stamps. The step's camera and paint textures aren't set here: the caller has
 * to supply them before a tap can mark the log.
 */
#include "woodturning/decal/decal_step_template.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/steps/step_panel.h"
#include "woodturning/decal/decal_panel.h"
#include "woodturning/decal/woodturning_decal_paint_step.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/painting/painter.h"

namespace ws {

namespace {

constexpr float kRowWidth = 1040;

}  // namespace

WoodturningDecalPaintStep& MakeDecalStep(World& world, Transform* root, const LatheSet& set,
                                         std::function<void()> onNext, std::function<void()> onReset) {
    GameObject& go = world.CreateGameObject("stepDecal", root);
    auto& step = go.AddComponent<WoodturningDecalPaintStep>();
    step.subjectRenderer = set.logRenderer;
    step.painter = &go.AddComponent<Painter>();
    auto& sound = go.AddComponent<AudioSource>();
    sound.clip = Sounds::Click(7);
    step.audioSourceDecal = &sound;

    StepPanel panel =
        MakeStepPanel(world, &go.transform(), "Decal Screen", std::move(onNext), std::move(onReset));
    step.gameObjectUI = &panel.canvas->gameObject();
    auto& view = panel.canvas->gameObject().AddComponent<WoodturningDecalUIView>();
    // Must be set before Initialize, which already chooses the first decal for this brush.
    view.painter = step.painter;
    view.row = MakeItemButtonRow(world, &panel.toolRow->transform(), "Decal Row", Vector2(0), kRowWidth);
    // Chosen now, so the first tap stamps even before the panel has come up.
    view.Initialize();
    return step;
}

}  // namespace ws
