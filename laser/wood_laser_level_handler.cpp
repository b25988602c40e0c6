/*
 * Puts a laser level together and wires its three steps: cut, spray and evaluate. The template
 * builds the shared set first, then hands the same board, face material and camera pivot to the
 * steps that need them, so each works on what the one before left. Initiate later orders the
 * steps, prepares the camera and the laser head, and initializes the steps last.
 */
#include "laser/wood_laser_level_handler.h"

#include "carving/evaluate/piece_show_stage.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "laser/evaluate/wood_laser_evaluate_step.h"
#include "laser/laser_camera.h"
#include "laser/laser_controller.h"
#include "laser/laser_set.h"
#include "laser/laser_template.h"
#include "laser/spray/laser_spray_step_template.h"
#include "laser/spray/wood_laser_spray_step.h"
#include "laser/spray/wood_laser_spray_ui_view.h"
#include "laser/wood_laser_cut_step.h"
#include "laser/wood_laser_cut_view.h"
#include "laser/wood_laser_skin_customization.h"

namespace ws {

namespace {

// The head a level shows when the profile's laser isn't in the catalogue.
constexpr const char* kFallbackLaserId = "laser_0";

}  // namespace

// The order matters: the cut step's Initialize reads its laser, so the skin and the fallback head
// must be settled before InitializeSteps.
void WoodLaserLevelHandler::Initiate() {
    SetSteps({{stepCut, "stepCut"}, {stepSpray, "stepSpray"}, {stepEvaluate, "stepEvaluate"}});
    if (stepEvaluate) stepEvaluate->ConnectCompletionScreen(*this);
    if (stepCut) {
        // A camera already set on the step wins over the world's main one. The choice is written
        // back because Steer needs it to turn finger motion into a position.
        Camera* camera = stepCut->gameCamera ? stepCut->gameCamera : Camera::main(world());
        stepCut->gameCamera = camera;
        if (camera && laserCamera) laserCamera->Apply(*camera);
    }
    if (customization) customization->UpdateSkin();
    // Runs only if the skin update left the step without a head, so a head from the profile is not
    // replaced.
    if (stepCut && !stepCut->laser) stepCut->SpawnLaser(MakeLaserTemplate(kFallbackLaserId, LaserLook{}));
    InitializeSteps();
}

void WoodLaserLevelHandler::HandLevelToSteps() {
    // Needed before the cut step's StartLevel, which scales and draws the outline from this
    // property.
    if (stepCut) stepCut->levelProperty = levelProperty;
    if (stepSpray) stepSpray->levelProperty = levelProperty;
}

PieceShowStep* WoodLaserLevelHandler::evaluation() const {
    return stepEvaluate;
}

void WoodLaserLevelHandler::RestoreCamera() {
    if (laserCamera) laserCamera->Restore();
}

Template MakeWoodLaserLevelHandlerTemplate() {
    // Nothing is built until the returned function is called with a world and a parent; each call
    // makes a separate handler with its own set and steps.
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodLaserLevelHandler", parent);
        auto& handler = go.AddComponent<WoodLaserLevelHandler>();
        handler.levelCounter = &UserData::woodLaserLevel;
        Transform* root = &go.transform();

        LaserSet set = BuildLaserSet(world, root);
        handler.laserCamera = set.camera;

        auto& cut = world.CreateGameObject("stepCut", root).AddComponent<WoodLaserCutStep>();
        cut.wood = set.board;
        cut.clipper = set.clipper;
        cut.lineMeshRenderer = set.guideLine;
        cut.cameraPivot = set.cameraPivot;
        cut.peerVfx = set.sparks;
        cut.contactSfx = set.hum;
        cut.clipSpace = set.clipSpace;
        cut.pieceLiftHorizontalCurve = set.liftHorizontal;
        cut.pieceLiftVerticalCurve = set.liftVertical;
        // Filled in by reference when the view is made, so it is valid by the time it joins the
        // handler's canvases.
        Canvas* cutCanvas = nullptr;
        cut.cutView = &MakeWoodLaserCutView(world, &cut.transform(), cutCanvas);
        handler.stepCut = &cut;
        handler.canvases.push_back(cutCanvas);

        // One skin object serves both tools: it gets the cut step here and the sprayer once the
        // spray step exists, and the spray view points back to it.
        auto& skins = go.AddComponent<WoodLaserSkinCustomization>();
        skins.woodSurfaceMaterial = set.boardFace;
        skins.woodEdgeMaterial = set.boardEdge;
        skins.cutStep = &cut;
        handler.customization = &skins;

        LaserSprayStepParts spray = MakeWoodLaserSprayStep(world, root, set.boardFace, set.cameraPivot);
        handler.stepSpray = spray.step;
        handler.canvases.push_back(spray.canvas);
        skins.sprayer = spray.step->painterController;
        spray.step->sprayView->skinCustomization = &skins;

        auto& evaluate = world.CreateGameObject("stepEvaluate", root).AddComponent<WoodLaserEvaluateStep>();
        handler.stepEvaluate = &evaluate;
        BuildPieceShowStage(world, evaluate, *set.board, set.cameraPivot);
        // The shadows and decor go on as the piece turns over, out of sight.
        WoodLaserSprayStep* painter = spray.step;
        // Captures the step's pointer by value, because the local spray is gone by the time the
        // evaluation calls this.
        evaluate.applyShadowAndDecor = [painter] { painter->ApplyShadowAndDecor(); };
        return go;
    };
}

}  // namespace ws
