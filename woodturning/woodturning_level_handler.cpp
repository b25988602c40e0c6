/*
 * Builds the lathe level's object tree and runs its life from first setup to release. The template
 * makes the lathe set, the six steps with their panels, the skins and the paint shops; Initiate
 * then gives the steps their gates, textures, camera and result callbacks before initializing
 * them. Spraying, pattern and decal share one set of three paint textures, so each works on the
 * piece as the one before left it. StartLevel hands over the pattern before the steps start, and
 * Release returns the textures and cuts the ties to the completion screen, which outlives the
 * level.
 */
#include "woodturning/woodturning_level_handler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "screens/level_completed/level_completed_ui_view.h"
#include "screens/placeholder_step.h"
#include "screens/steps/step_panel.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"
#include "woodturning/collection/woodturning_serializer.h"
#include "woodturning/decal/decal_panel.h"
#include "woodturning/decal/decal_step_template.h"
#include "woodturning/decal/woodturning_decal_paint_step.h"
#include "woodturning/evaluate/cut_miss_view.h"
#include "woodturning/evaluate/evaluate_step_template.h"
#include "woodturning/evaluate/woodturning_evaluate_step.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_camera.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/level/woodturning_scene.h"
#include "woodturning/level/woodturning_skin_customization.h"
#include "woodturning/panels/color_picker_view.h"
#include "woodturning/panels/pack_shop_view.h"
#include "woodturning/panels/woodturning_cut_ui_view.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/pattern/pattern_step_template.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"
#include "woodturning/sponge/sponge.h"
#include "woodturning/sponge/sponge_step_template.h"
#include "woodturning/sponge/woodturning_sponge_step.h"
#include "woodturning/spray/spray_step_template.h"
#include "woodturning/spray/woodturning_spray_paint_step.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

namespace {

// The shops behind the "+" of the spray box and of the decal row: the colour picker (with the way
// on to the palettes) and the decal packs. What they sell joins the rows at once.
void MakePaintShops(World& world, Transform* root, WoodturningLevelHandler& handler,
                    WoodturningSkinCustomization& skins) {
    // The steps and their panels must exist by now, as they are read without a check. A panel that
    // lacks its view simply gets no shop.
    auto* box = handler.stepSpray->gameObjectUI->GetComponentInChildren<WoodturningSprayUIView>(true);
    auto* patternColors =
        handler.stepPattern->gameObjectUI->GetComponentInChildren<WoodturningPatternUIView>(true);
    auto* decals = handler.stepDecal->gameObjectUI->GetComponentInChildren<WoodturningDecalUIView>(true);
    if (box) {
        box->skinCustomization = &skins;
        ColorPickerView& picker = MakeColorPickerView(world, root, box, patternColors);
        PackShopView& palettes = MakePaletteShopView(world, root, box, patternColors);
        // The captures refer to the view objects themselves, not to these local names, so they
        // hold after this function returns for as long as the views live. The picker closes first
        // so the two shops are not open together.
        picker.onMorePalettes = [&picker, &palettes] {
            picker.Close();
            palettes.Open();
        };
        box->SetOnMoreColors([&picker] { picker.Open(); });
    }
    if (decals) {
        PackShopView& packs = MakeDecalShopView(world, root, decals);
        decals->SetOnMoreDecals([&packs] { packs.Open(); });
    }
}

}  // namespace

std::shared_ptr<RenderTexture> WoodturningLevelHandler::CreateRenderTexture(int size) {
    // A temporary texture comes from a pool and may still hold an earlier user's picture, hence
    // the clear before it is handed out.
    auto rt = RenderTexture::GetTemporary(size, size, 16, TextureFormat::RGBA8);
    // Coordinates past one edge continue at the opposite one, so paint can be sampled across the
    // seam of a surface wrapped around an axis.
    rt->wrapMode = WrapMode::Repeat;
    rt->glId();  // made now, not at its first draw
    ClearRenderTexture(rt);
    return rt;
}

void WoodturningLevelHandler::ClearRenderTexture(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return;
    // The target in use is put back afterwards, so a clear in the middle of other drawing does not
    // send that drawing into this texture.
    std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    Graphics::SetRenderTarget(rt);
    Graphics::Clear(Colors::Clear, true);
    Graphics::SetRenderTarget(previous);
}

void WoodturningLevelHandler::ReleaseRenderTexture(const std::shared_ptr<RenderTexture>& rt) {
    RenderTexture::ReleaseTemporary(rt);
}

void WoodturningLevelHandler::Initiate() {
    const RemoteValues& rc = RemoteConfigManager::Values();
    using AP = AdPlacements;
    // Each step's next and reset, each behind an interstitial from the level the remote
    // configuration names; the decal step's next sends the piece to be judged. The stand-in steps
    // have nothing to start over, but keep their gates so the pacing is right.
    auto gate = [](const IntVariable& threshold, const char* placement, const char* banner) {
        // Keeps the address of the remote value, not a copy of its number, so the values must
        // outlive the gates.
        return StepGate{&threshold, placement, banner};
    };
    // The rows copy the step pointers as they are now, so the step fields must be filled in before
    // Initiate runs; one set later would not reach its row or its reset.
    SetSteps(std::vector<StepRow>{
        {stepCut, "stepCut", true,
         gate(rc.minLevelTurningShowAd, AP::Placement_WoodturningCutDone, AP::Placement_NextStep), false,
         true,
         gate(rc.minLevelTurningResetShowAd, AP::Placement_WoodturningCutReset, AP::Placement_ResetStep),
         [cut = stepCut] {
             // A finished cut ignores the reset, so a tap arriving after DONE cannot undo the
             // shape the later steps build on.
             if (cut && !cut->isCompleted) cut->ResetState();
         }},
        {stepSponge, "stepSponge", true,
         gate(rc.minLevelSpongeShowAd, AP::Placement_WoodturningSpongeDone, AP::Placement_NextStep), false,
         true,
         gate(rc.minLevelSpongeResetShowAd, AP::Placement_WoodturningSpongeReset, AP::Placement_ResetStep),
         [sponge = stepSponge] {
             if (sponge && !sponge->isCompleted) sponge->ResetState();
         }},
        {stepSpray, "stepSpray", true,
         gate(rc.minLevelColorShowAd, AP::Placement_WoodturningSprayDone, AP::Placement_NextStep), false,
         true,
         gate(rc.minLevelColorResetShowAd, AP::Placement_WoodturningSprayReset, AP::Placement_ResetStep),
         [spray = stepSpray] {
             // Guarded like the cut: once spraying is completed its paint stays. The step's
             // StartLevel lowers the flag again for a new round.
             if (spray && !spray->isCompleted) spray->ResetState();
         }},
        {stepPattern, "stepPattern", true,
         gate(rc.minLevelPatternShowAd, AP::Placement_WoodturningPatternDone, AP::Placement_NextStep), false,
         true,
         gate(rc.minLevelPatternResetShowAd, AP::Placement_WoodturningPatternReset, AP::Placement_ResetStep),
         [pattern = stepPattern] {
             // Unlike the three steps before it, this reset runs whether or not the step is
             // completed.
             if (pattern) pattern->ResetState();
         }},
        {stepDecal,
         "stepDecal",
         true,
         {},
         true,
         true,
         gate(rc.minLevelDecalResetShowAd, AP::Placement_WoodturningDecalReset, AP::Placement_ResetStep),
         [decal = stepDecal] {
             // Also runs regardless of completion. The decal row has a gate for its reset but an
             // empty one for its next.
             if (decal) decal->ResetState();
         }},
        {stepEvaluate, "stepEvaluate", false, {}, false, false, {}, {}},
    });
    // All three are the same size and go to each painting step in the same order: main, temporary,
    // cached. They must be handed over before InitializeSteps at the end.
    targetPaintTexture = CreateRenderTexture(kPaintTextureSize);
    renderPassTempTexture = CreateRenderTexture(kPaintTextureSize);
    targetCachedTexture = CreateRenderTexture(kPaintTextureSize);
    if (stepSpray) stepSpray->SetTexture(targetPaintTexture, renderPassTempTexture, targetCachedTexture);
    if (stepPattern) stepPattern->SetTexture(targetPaintTexture, renderPassTempTexture, targetCachedTexture);
    if (stepDecal) stepDecal->SetTexture(targetPaintTexture, renderPassTempTexture, targetCachedTexture);
    if (stepEvaluate) {
        LevelCompletedUIView* view = levelCompleteView;
        // A missing screen is not fatal: the callbacks below are still set and do nothing when
        // called, so the evaluation can run without it.
        if (!view) Log::Warning("The lathe level has no completion screen: its result shows nowhere");
        // Beside the reward, a side view of where the cut went wrong: wood left on and wood cut
        // too deep, from the same differences the accuracy measured.
        if (view) {
            cutMissView = &MakeCutMissView(world(), &view->transform(), kCutMissCenter, kCutMissSize);
            // Stays hidden until there is a result to draw.
            cutMissView->gameObject().SetActive(false);
        }
        // The result is read when the screen opens, not now, since nothing has been judged yet.
        // Without a wood shape or a pattern the reward still shows and only the side view is left
        // out.
        stepEvaluate->openCompletion = [this, view](const CompletionRequest& request) {
            if (!view) return;
            view->Show(request);
            if (cutMissView && woodShapeController && stepEvaluate->patternPrefab) {
                const WoodturningAccuracy& result = stepEvaluate->result();
                cutMissView->gameObject().SetActive(true);
                cutMissView->Show(woodShapeController->colliderPoints,
                                  stepEvaluate->patternPrefab->EdgeColliderPoints(), result.leftOn,
                                  result.cutTooDeep);
            }
        };
        stepEvaluate->closeCompletion = [view] {
            // The check lets the step ask for closing even when the screen never opened or is
            // already closed.
            if (view && view->isOpen()) view->Close();
        };
        // Kept when the reward is collected on going on (never on a retry).
        stepEvaluate->keepProduct = [this] {
            if (woodShapeController && stepEvaluate->patternPrefab)
                WoodturningSerializer::Keep(world(), *woodShapeController, stepEvaluate->patternPrefab->name);
        };
        if (view) {
            // Both ways out go through NextLevel; a retry passes 0 coins. These callbacks hold
            // this handler, which is why Release disconnects the screen.
            view->OnNext = [this](int coins) { NextLevel(coins); };
            view->OnRetry = [this] { NextLevel(0); };
        }
    }

    // The chisel measures its reach on screen when it is made, so the camera stands first.
    Camera* camera = stepCut && stepCut->mainCamera ? stepCut->mainCamera : Camera::main(world());
    // The cut step's own camera wins over the world's main one, and every step then gets the same.
    // It may still be null, so each use below is guarded.
    if (stepCut) stepCut->mainCamera = camera;
    if (stepSponge && stepSponge->sponge) stepSponge->sponge->camera = camera;
    if (stepSpray) stepSpray->cameraGame = camera;
    if (stepDecal) stepDecal->camera = camera;
    // The view has to be applied before the mesh is sized, because the sizing projects points
    // through this camera.
    if (camera && latheCamera) latheCamera->Apply(*camera);
    if (camera) SizeMeshToScreen(*camera);
    if (customization) {
        // The texture goes in before the skin update, so the update already works with this
        // level's paint.
        customization->SetPaintTexture(targetPaintTexture);
        customization->UpdateSkin();
    }
    // Comes last: the steps set themselves up from the textures, camera and callbacks given above.
    InitializeSteps();
}

// Measures how many pixels one world unit covers at each place the piece will stand, and gives the
// mesh builder the largest. With 60 px on the lathe and 90 px standing up, the builder gets 90,
// enough for both views.
void WoodturningLevelHandler::SizeMeshToScreen(const Camera& camera) {
    if (!woodShapeController) return;
    auto* builder = woodShapeController->GetComponent<TurningMeshBuilder>();
    if (!builder) return;
    // The piece shows largest standing up to be painted, nearer the camera than on the lathe.
    const Transform& wood = woodShapeController->transform();
    std::vector<Vector3> places = {wood.position()};
    // The target position is local to the wood's parent, so it is turned into world space before
    // it is measured.
    if (stepSpray && wood.parent()) places.push_back(wood.parent()->TransformPoint(stepSpray->targetPosition));
    float pixelsPerUnit = 0;
    for (const Vector3& at : places) {
        const Vector3 a = camera.WorldToScreenPoint(at), b = camera.WorldToScreenPoint(at + Vector3(0, 1, 0));
        // A point at or behind the camera has no usable screen position, so that place is skipped.
        // If both are skipped, the builder gets 0.
        if (a.z > 0 && b.z > 0) pixelsPerUnit = std::max(pixelsPerUnit, glm::distance(Vector2(a), Vector2(b)));
    }
    builder->pixelsPerUnit = pixelsPerUnit;
    Log::Info("Lathe mesh: " + std::to_string(std::lround(pixelsPerUnit)) + " px per log unit");
}

void WoodturningLevelHandler::StartLevel() {
    // Only reported: the level goes on with a null pattern, and the result callbacks check for
    // that.
    if (!indicatedPattern) ReportMissingLevelData("indicatedPattern");
    if (stepCut) stepCut->patternConstructorPrefab = indicatedPattern;
    if (stepEvaluate) {
        stepEvaluate->patternPrefab = indicatedPattern;
        // The reward is a percentage: 150 gives 1.5. The cast comes before the division, as whole
        // numbers would cut that to 1.
        stepEvaluate->rewardMultiplier = static_cast<float>(maxReward) / 100.0f;
    }
    // The pattern and the multiplier are set above because the steps may read them as soon as they
    // start.
    StartSteps();
    BeginFirstStep();
}

void WoodturningLevelHandler::ClearLevel() {
    // The list holds copies of the shared pointers, which is enough here since only the textures'
    // contents change. Ones not yet made are skipped by the null check in ClearRenderTexture.
    for (const auto& rt : {targetPaintTexture, renderPassTempTexture, targetCachedTexture})
        ClearRenderTexture(rt);
    ClearSteps();
}

void WoodturningLevelHandler::Release() {
    // Release runs again when the object goes; the textures go back to the pool once.
    for (auto* rt : {&targetPaintTexture, &renderPassTempTexture, &targetCachedTexture}) {
        // The loop runs over the fields' addresses because reset must empty the members
        // themselves; a list of shared pointers would hold copies, and the handler would go on
        // holding textures it has given back.
        ReleaseRenderTexture(*rt);
        rt->reset();
    }
    // The log's material would otherwise keep drawing a texture that is back in the pool.
    if (customization) customization->SetPaintTexture(nullptr);
    if (latheCamera) latheCamera->Restore();
    // The screen outlives the level: it must not call back into a handler that is gone, nor keep
    // this level's picture.
    DisconnectCompletionScreen(*this);
    // This view hangs under the completion screen, not under the handler, so it would stay behind
    // if it were not destroyed here. Clearing the pointer keeps a second Release from destroying
    // it again.
    if (cutMissView) world().Destroy(cutMissView->gameObject());
    cutMissView = nullptr;
    ReleaseSteps();
}

std::optional<Vector3> WoodturningLevelHandler::standingPieceCenter() const {
    // An empty result means there is no spray step, not that the piece has yet to stand up: the
    // centre starts at the origin and is returned as it is.
    if (!stepSpray) return std::nullopt;
    return stepSpray->centerPoint;
}

Template MakeWoodturningLevelHandlerTemplate() {
    // Nothing is built until the template is called. The order inside matters: the lathe set
    // first, as the steps take their parts from it, then the steps, and last the skins and shops,
    // which reach into the finished steps.
    return [](World& world, Transform* parent) -> GameObject& {
        const WoodturningSceneValues& values = WoodturningScene();
        GameObject& go = world.CreateGameObject("WoodturningLevelHandler", parent);
        auto& handler = go.AddComponent<WoodturningLevelHandler>();
        // A pointer to a profile field, not a value: it names which of the profile's counters
        // belongs to this kind of level.
        handler.levelCounter = &UserData::woodturningLevel;
        Transform* root = &go.transform();

        LatheSet set = BuildLatheSet(world, root, values);
        handler.woodShapeController = set.wood;
        auto& latheCamera = go.AddComponent<LatheCamera>();
        // Only stores the view. It reaches the camera in Initiate, and Release has it restored.
        latheCamera.view = {values.fieldOfView, values.viewWidth, values.viewHeight, values.viewCenter,
                            values.background};
        handler.latheCamera = &latheCamera;

        auto& cut = world.CreateGameObject("stepCut", root).AddComponent<WoodturningCutStep>();
        cut.showTopProjection = values.showTopProjection;
        cut.rotateSpeed = values.rotateSpeed;
        cut.woodShapeController = set.wood;
        cut.particlePeel = set.peel;
        cut.turningAudioSource = set.turningAudio;
        cut.projectionBuilder = set.projection;
        cut.patternCollider = set.patternCollider;
        cut.chiselStartPosition = {values.chiselStartPosition.x, values.chiselStartPosition.y, 0};
        cut.outlineLook = {values.outlineColor, values.outlineWidth, 10};
        cut.materialPatternTop = MakeOutlineMaterial();
        cut.materialPatternTop->SetColor(values.projectionOutlineColor);
        // The button callbacks copy this pointer, so they stay good after the template returns, as
        // long as the handler lives.
        WoodturningLevelHandler* self = &handler;
        // The buttons call the handler rather than the step, so next and reset go through the step
        // rows with their gates instead of acting on the cut directly.
        StepPanel panel = MakeStepPanel(
            world, &cut.transform(), "Cut Screen", [self] { self->NextState(); },
            [self] { self->ResetState(); });
        cut.gameObjectUI = &panel.canvas->gameObject();
        handler.stepCut = &cut;
        handler.canvases.push_back(panel.canvas);

        auto next = [self] { self->NextState(); };
        auto reset = [self] { self->ResetState(); };
        handler.stepSponge = &MakeSpongeStep(world, root, set, next, reset);
        handler.stepSpray = &MakeSprayStep(world, root, set, next, reset);
        handler.stepPattern = &MakePatternStep(world, root, set, next, reset);
        handler.stepDecal = &MakeDecalStep(world, root, set, next, reset);
        // Takes no next or reset, in line with its row in Initiate, which has empty gates and no
        // reset action.
        handler.stepEvaluate = &MakeEvaluateStep(world, root, set);
        // Every one of these steps must come back with its panel object set, since it is used here
        // unchecked. The cut's canvas was added above, and the evaluation adds none.
        for (GameObject* ui : {handler.stepSponge->gameObjectUI, handler.stepSpray->gameObjectUI,
                               handler.stepPattern->gameObjectUI, handler.stepDecal->gameObjectUI})
            handler.canvases.push_back(ui->GetComponent<Canvas>());

        auto& skins = go.AddComponent<WoodturningSkinCustomization>();
        skins.cutStep = &cut;
        skins.logMeshRenderer = set.logRenderer;
        skins.peelVfxs = {set.peel};
        skins.tableSkinController = set.table;
        skins.latheSkinController = set.latheSkin;
        // Finger and can both come from the spray step, so one paint choice through the skins
        // reaches both tools. The step must therefore be made before this line.
        skins.painter = handler.stepSpray->fingerPainter;
        skins.sprayer = handler.stepSpray->sprayPainter;
        handler.customization = &skins;
        MakeCutPanel(world, *panel.toolRow, &skins);
        // Goes last because it looks up views inside the spray, pattern and decal panels and gives
        // the spray box the finished skins.
        MakePaintShops(world, root, handler, skins);
        return go;
    };
}

}  // namespace ws
