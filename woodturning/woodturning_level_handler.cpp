#include "woodturning/woodturning_level_handler.h"

#include "core/profile/user_data.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "screens/placeholder_step.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"
#include "woodturning/level/cut_panel.h"
#include "woodturning/level/lathe_camera.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/level/woodturning_scene.h"
#include "woodturning/level/woodturning_skin_customization.h"
#include "woodturning/profile/wood_shape_controller.h"

namespace ws {

namespace {

int PlayerLevel() {
    return UserData::current ? UserData::current->woodturningLevel : 1;
}

}  // namespace

std::shared_ptr<RenderTexture> WoodturningLevelHandler::CreateRenderTexture(int size) {
    auto rt = RenderTexture::GetTemporary(size, size, 16, TextureFormat::RGBA8);
    rt->wrapMode = WrapMode::Repeat;
    rt->glId();  // made now, not at its first draw
    return rt;
}

void WoodturningLevelHandler::ClearRenderTexture(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return;
    std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    Graphics::SetRenderTarget(rt);
    Graphics::Clear(Colors::Clear, true);
    Graphics::SetRenderTarget(previous);
}

void WoodturningLevelHandler::ReleaseRenderTexture(const std::shared_ptr<RenderTexture>& rt) {
    RenderTexture::ReleaseTemporary(rt);
}

void WoodturningLevelHandler::Initiate() {
    SetSteps({{stepCut, "stepCut"},
              {stepSponge, "stepSponge"},
              {stepSpray, "stepSpray"},
              {stepPattern, "stepPattern"},
              {stepDecal, "stepDecal"},
              {stepEvaluate, "stepEvaluate"}});
    targetPaintTexture = CreateRenderTexture(kPaintTextureSize);
    renderPassTempTexture = CreateRenderTexture(kPaintTextureSize);
    targetCachedTexture = CreateRenderTexture(kPaintTextureSize);
    // The painting steps take the three textures here once they exist; the stand-ins paint nothing.
    for (PlaceholderStep* step : {stepSponge, stepSpray, stepPattern, stepDecal})
        if (step) step->onDone = [this] { NextState(); };
    if (stepEvaluate) stepEvaluate->OnNext = [this] { NextLevel(); };

    // The chisel measures its reach on screen when it is made, so the camera stands first.
    Camera* camera = stepCut && stepCut->mainCamera ? stepCut->mainCamera : Camera::main(world());
    if (stepCut) stepCut->mainCamera = camera;
    if (camera && latheCamera) latheCamera->Apply(*camera);
    if (customization) {
        customization->paintTexture = targetPaintTexture;
        customization->UpdateSkin();
    }
    InitializeSteps();
}

void WoodturningLevelHandler::StartLevel() {
    if (!indicatedPattern) ReportMissingLevelData("indicatedPattern");
    const std::string target = indicatedPattern ? indicatedPattern->name : "";
    if (stepCut) stepCut->patternConstructorPrefab = indicatedPattern;
    for (PlaceholderStep* step :
         {stepSponge, stepSpray, stepPattern, stepDecal, static_cast<PlaceholderStep*>(stepEvaluate)})
        if (step) step->SetLevelName(target);
    if (stepEvaluate) stepEvaluate->rewardMultiplier = static_cast<float>(maxReward) / 100.0f;
    StartSteps();
    BeginFirstStep();
}

void WoodturningLevelHandler::ClearLevel() {
    for (const auto& rt : {targetPaintTexture, renderPassTempTexture, targetCachedTexture})
        ClearRenderTexture(rt);
    ClearSteps();
}

void WoodturningLevelHandler::Release() {
    // Release runs again when the object goes; the textures go back to the pool once.
    for (auto* rt : {&targetPaintTexture, &renderPassTempTexture, &targetCachedTexture}) {
        ReleaseRenderTexture(*rt);
        rt->reset();
    }
    if (latheCamera) latheCamera->Restore();
    ReleaseSteps();
}

void WoodturningLevelHandler::RunGated(int threshold, const char* placement, const char* banner,
                                       std::function<void()> action) {
    AdsManager& ads = AdsManager::Instance(world());
    const int level = PlayerLevel();
    if (level >= threshold) {
        adPending_ = true;
        LifeToken life = lifeToken();
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, placement,
            [this, life, action] {
                if (life.expired()) return;
                adPending_ = false;
                action();
            },
            true, true);
        return;
    }
    action();
    if (level >= RemoteConfigManager::levelShowCollapsibleOnChangeStage)
        ads.ShowCollapsibleBanner(banner, AdsManagerExt::kBannerDelaySeconds);
}

void WoodturningLevelHandler::NextState() {
    StepBase* step = currentStep();
    if (adPending_ || !step || step->isCompleted) return;
    auto end = [step] {
        if (!step->isCompleted) step->End();
    };
    switch (stepIndex) {
        case 0:
            return RunGated(RemoteConfigManager::minLevelTurningShowAd,
                            AdPlacements::Placement_WoodturningCutDone, AdPlacements::Placement_NextStep,
                            end);
        case 1:
            return RunGated(RemoteConfigManager::minLevelSpongeShowAd,
                            AdPlacements::Placement_WoodturningSpongeDone, AdPlacements::Placement_NextStep,
                            end);
        case 2:
            return RunGated(RemoteConfigManager::minLevelColorShowAd,
                            AdPlacements::Placement_WoodturningSprayDone, AdPlacements::Placement_NextStep,
                            end);
        case 3:
            return RunGated(RemoteConfigManager::minLevelPatternShowAd,
                            AdPlacements::Placement_WoodturningPatternDone, AdPlacements::Placement_NextStep,
                            end);
        case 4:
            step->End();
            if (OnEvalute) OnEvalute();
            return;
        default:
            return;
    }
}

void WoodturningLevelHandler::ResetState() {
    StepBase* step = currentStep();
    if (adPending_ || !step || step->isCompleted) return;
    // The stand-in steps have nothing to start over; their gates are kept so the pacing is right.
    std::function<void()> reset = [] {};
    int threshold = 0;
    const char* placement = nullptr;
    switch (stepIndex) {
        case 0:
            threshold = RemoteConfigManager::minLevelTurningResetShowAd;
            placement = AdPlacements::Placement_WoodturningCutReset;
            reset = [cut = stepCut] {
                if (cut && !cut->isCompleted) cut->ResetState();
            };
            break;
        case 1:
            threshold = RemoteConfigManager::minLevelSpongeResetShowAd;
            placement = AdPlacements::Placement_WoodturningSpongeReset;
            break;
        case 2:
            threshold = RemoteConfigManager::minLevelColorResetShowAd;
            placement = AdPlacements::Placement_WoodturningSprayReset;
            break;
        case 3:
            threshold = RemoteConfigManager::minLevelPatternResetShowAd;
            placement = AdPlacements::Placement_WoodturningPatternReset;
            break;
        case 4:
            threshold = RemoteConfigManager::minLevelDecalResetShowAd;
            placement = AdPlacements::Placement_WoodturningDecalReset;
            break;
        default:
            return;  // the evaluation has no reset
    }
    RunGated(threshold, placement, AdPlacements::Placement_ResetStep, std::move(reset));
}

void WoodturningLevelHandler::NextLevel() {
    FinishLevel(stepEvaluate);
}

Template MakeWoodturningLevelHandlerTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        const WoodturningSceneValues& values = WoodturningScene();
        GameObject& go = world.CreateGameObject("WoodturningLevelHandler", parent);
        auto& handler = go.AddComponent<WoodturningLevelHandler>();
        Transform* root = &go.transform();

        LatheSet set = BuildLatheSet(world, root, values);
        handler.woodShapeController = set.wood;
        auto& latheCamera = go.AddComponent<LatheCamera>();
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
        WoodturningLevelHandler* self = &handler;
        CutPanel panel = MakeCutPanel(
            world, &cut.transform(), [self] { self->NextState(); }, [self] { self->ResetState(); });
        cut.gameObjectUI = &panel.canvas->gameObject();
        handler.stepCut = &cut;
        handler.canvases.push_back(panel.canvas);

        handler.stepSponge = &MakePlaceholderStep(world, root, "stepSponge");
        handler.stepSpray = &MakePlaceholderStep(world, root, "stepSpray");
        handler.stepPattern = &MakePlaceholderStep(world, root, "stepPattern");
        handler.stepDecal = &MakePlaceholderStep(world, root, "stepDecal");
        handler.stepEvaluate = &MakePlaceholderEvaluateStep(world, root);
        for (PlaceholderStep* s : {handler.stepSponge, handler.stepSpray, handler.stepPattern,
                                   handler.stepDecal, static_cast<PlaceholderStep*>(handler.stepEvaluate)})
            handler.canvases.push_back(s->canvas);

        auto& skins = go.AddComponent<WoodturningSkinCustomization>();
        skins.cutStep = &cut;
        skins.logMeshRenderer = set.logRenderer;
        skins.peelVfxs = {set.peel};
        skins.tableSkinController = set.table;
        skins.latheSkinController = set.latheSkin;
        handler.customization = &skins;
        return go;
    };
}

}  // namespace ws
