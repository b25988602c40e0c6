/*
 * Builds the carving level's objects and starts it. The template makes the clean, cut, spray and
 * evaluation steps under one root and wires them to the handler; Initiate then registers them in
 * playing order and gets them ready. The cut set is built before the spray step and the evaluation
 * stage because both borrow from it: the camera pivot goes to both, the surface material to the
 * spray and the wood to the stage. The skin component is given the same materials, so it can dress
 * the board after it is built.
 */
#include "carving/wood_carve_level_handler.h"

#include "carving/carve_camera.h"
#include "carving/carving_scene.h"
#include "carving/carving_set.h"
#include "carving/clean/clean_set.h"
#include "carving/clean/wood_carve_clean_step.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "carving/evaluate/piece_show_stage.h"
#include "carving/evaluate/wood_carve_evaluate_step.h"
#include "carving/spray/carve_spray_step_template.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "carving/wood_carve_skin_customization.h"
#include "core/profile/user_data.h"
#include "engine/render/camera.h"

namespace ws {

void WoodCarveLevelHandler::Initiate() {
    SetSteps({{stepClean, "stepClean"},
              {stepCut, "stepCut"},
              {stepSpray, "stepSpray"},
              {stepEvaluate, "stepEvaluate"}});
    if (stepEvaluate) stepEvaluate->ConnectCompletionScreen(*this);
    if (carveCamera)
        if (Camera* camera = Camera::main(world())) carveCamera->Apply(*camera);
    // The skin goes on before the steps initialise, because it also hands the clean step its
    // sander and the cut step its machine.
    if (customization) customization->UpdateSkin();
    InitializeSteps();
}

// Only cutting and spraying get the level's data here; cleaning and evaluation are handed none.
void WoodCarveLevelHandler::HandLevelToSteps() {
    if (stepCut) stepCut->levelProperty = levelProperty;
    if (stepSpray) stepSpray->levelProperty = levelProperty;
}

PieceShowStep* WoodCarveLevelHandler::evaluation() const {
    return stepEvaluate;
}

void WoodCarveLevelHandler::RestoreCamera() {
    if (carveCamera) carveCamera->Restore();
}

Template MakeWoodCarveLevelHandlerTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodCarveLevelHandler", parent);
        auto& handler = go.AddComponent<WoodCarveLevelHandler>();
        handler.levelCounter = &UserData::woodCarveLevel;
        Transform* root = &go.transform();
        CleanSet clean = BuildCleanSet(world, root);
        handler.stepClean = clean.step;
        CarvingSet set = BuildCarvingSet(world, root);
        handler.stepCut = set.cutStep;
        handler.carveCamera = set.camera;
        CarveSprayStepParts spray = MakeWoodCarveSprayStep(world, root, set.woodSurfaceMaterial, set.cameraPivot);
        handler.stepSpray = spray.step;
        handler.stepEvaluate = &world.CreateGameObject("stepEvaluate", root).AddComponent<WoodCarveEvaluateStep>();
        // Both `cutStep` and its `wood` are dereferenced here, so the carving set must have filled
        // them in by now.
        BuildPieceShowStage(world, *handler.stepEvaluate, *set.cutStep->wood, set.cameraPivot);
        // Straight down at the risen piece, as the laser's camera looks, so the backdrop hides the bench.
        handler.stepEvaluate->cameraPitch = 90 - CarvingScene().cameraDownAngle;
        // One canvas each for clean, cut and spray, in playing order; the evaluation adds none
        // here.
        handler.canvases.push_back(clean.canvas);
        handler.canvases.push_back(set.cutCanvas);
        handler.canvases.push_back(spray.canvas);

        auto& skins = go.AddComponent<WoodCarveSkinCustomization>();
        skins.woodBarkMaterial = set.woodBarkMaterial;
        skins.woodSurfaceMaterial = set.woodSurfaceMaterial;
        skins.woodEdgeMaterial = set.woodEdgeMaterial;
        skins.cleanStep = handler.stepClean;
        skins.roughLayerMaterial = clean.layerMaterial;
        skins.roughEdgeMaterial = clean.layerEdgeMaterial;
        skins.cutStep = set.cutStep;
        handler.customization = &skins;
        return go;
    };
}

}  // namespace ws
