#include "app/menu/main_scene.h"

#include <memory>

#include "app/art/wood_texture.h"
#include "app/autoplay/autoplay_bot.h"
#include "app/flow/game_flow.h"
#include "app/menu/menu_scene.h"
#include "app/modes/game_modes.h"
#include "core/audio/audio_variant_group.h"
#include "core/audio/game_sounds.h"
#include "core/audio/master_audio.h"
#include "core/catalogue/assets_data_cache.h"
#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data.h"
#include "core/catalogue/item_data_collection.h"
#include "core/catalogue/pictures_ahead.h"
#include "core/game_hooks.h"
#include "core/open_scene_manager.h"
#include "core/level/collection_loader.h"
#include "core/locale/localize_manager.h"
#include "core/profile/serialize_event_handler.h"
#include "core/profile/user_data.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "geometry/camera/start_camera_controller.h"
#include "screens/background_color.h"
#include "screens/background_fit_camera.h"
#include "screens/button_select_mode.h"
#include "screens/button_try_it.h"
#include "screens/button_vibration.h"
#include "screens/cash_info_view.h"
#include "screens/daily_bonus/daily_bonus_view.h"
#include "screens/reward_chest/reward_chest_popup.h"
#include "screens/level_completed/level_completed_ui_view.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/notification_view.h"
#include "screens/rate_popup.h"
#include "screens/setting_view.h"
#include "screens/shop/shop_popup.h"
#include "screens/transition_image.h"
#include "screens/ui_kit.h"
#include "screens/woodturning_offer_view.h"
#include "woodturning/collection/woodturning_collection.h"
#include "woodturning/evaluate/woodturning_accuracy.h"

namespace ws {

namespace {

// Owns the mixer front the flow and the settings talk to, for as long as the scene lives.
class MasterAudioHolder : public Component {
public:
    std::unique_ptr<MasterAudio> audio;
};

// A developer's --coins, set once the flow has loaded the profile (this wakes after the flow).
class DeveloperCoins : public Component {
public:
    int coins = 0;
    CashInfoView* cash = nullptr;

protected:
    void Awake() override {
        if (!UserData::current) return;
        UserData::current->OverrideMoney(coins);
        UserData::Save();
        if (cash) cash->UpdateCash();
    }
};

// Puts the game camera where this object is, every frame the menu shows: the menu's camera rig
// moves a mount, because the camera itself serves the levels too and must stay out of the set.
class MenuCameraMount : public Component {
public:
    Camera* camera = nullptr;

protected:
    void LateUpdate() override {
        if (camera)
            camera->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    }
};

// The workshop behind the menu: the player's log turning on a bench under a warm light.
GameObject& BuildWorkshopSet(World& world, const MenuSceneValues& v, Camera*& cameraGame,
                             const ItemDataLog* logItem) {
    GameObject& set = world.CreateGameObject("Main Menu Set");

    // The game camera serves the levels too, so it stays out of the set the menu hides.
    GameObject& cameraGo = world.CreateGameObject("Game Camera");
    cameraGo.tag = "MainCamera";
    cameraGo.transform().SetPosition(v.cameraPosition);
    cameraGo.transform().SetEulerAngles(v.cameraEuler);
    cameraGame = &cameraGo.AddComponent<Camera>();
    cameraGame->backgroundColor = v.cameraBackground;
    cameraGame->fieldOfView = v.cameraFieldOfView;

    // The rig's place is given above the world's origin; the set is raised at the end.
    GameObject& rig = world.CreateGameObject("Menu Camera Rig", &set.transform());
    rig.transform().SetLocalPosition({0, v.rigHeight - v.setRaise, 0});
    rig.transform().SetLocalScale(Vector3(v.rigScale));
    GameObject& mount = world.CreateGameObject("Menu Camera Mount", &rig.transform());
    mount.transform().SetLocalPosition(v.mountPosition);
    mount.transform().SetLocalEulerAngles(v.mountEuler);
    mount.AddComponent<MenuCameraMount>().camera = cameraGame;
    rig.AddComponent<StartCameraController>();

    // The wall behind the bench, lit like a lamp hangs above it; made after the camera's mount so
    // it follows the camera's sway in the same frame.
    auto wallMaterial = std::make_shared<Material>("backdrop");
    GameObject& wall = world.CreateGameObject("Workshop Wall", &set.transform());
    wall.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Quad({1, 1})));
    wall.AddComponent<MeshRenderer>(wallMaterial);
    auto& fit = wall.AddComponent<BackgroundFitCamera>();
    fit.cameraGame = cameraGame;
    fit.distanceToCamera = v.wallDistance;
    wall.AddComponent<BackgroundColor>().colorCache = v.wallColors;

    MakeSceneLight(world, &set.transform(), "Workshop Light", v.light);

    auto benchMaterial = std::make_shared<Material>("lit");
    benchMaterial->SetTexture("_MainTex", MakeWoodTexture(v.benchWood));
    GameObject& bench = world.CreateGameObject("Bench", &set.transform());
    bench.transform().SetLocalPosition(v.benchPosition);
    bench.AddComponent<MeshFilter>(std::make_shared<Mesh>(Primitives::Box(v.benchSize)));
    bench.AddComponent<MeshRenderer>(benchMaterial);

    // The log lies along the lathe axis and spins about it.
    GameObject& logPivot = world.CreateGameObject("Log Pivot", &set.transform());
    logPivot.transform().SetLocalPosition(v.logPosition);
    GameObject& log = world.CreateGameObject("Log", &logPivot.transform());
    log.transform().SetLocalEulerAngles({0, 0, 90});
    // The cylinder wraps its texture's x around itself and the catalogue's wood has its grain
    // along x: with the texture coordinates swapped the grain runs along the log, and the log's
    // own texture serves (the lathe level shows the same one).
    auto logMesh = std::make_shared<Mesh>(Primitives::Cylinder(v.logRadius, v.logLength, 40));
    for (Vector2& uv : logMesh->uv0()) uv = Vector2(uv.y, uv.x);
    log.AddComponent<MeshFilter>(logMesh);
    auto logMaterial = std::make_shared<Material>("lit");
    if (logItem)
        logMaterial->SetMainTexture(logItem->mainTexture.Get());
    else
        logMaterial->SetTexture("_MainTex", MakeWoodTexture());
    logMaterial->SetColor(v.logTint);
    log.AddComponent<MeshRenderer>(logMaterial);
    Tweens::RotateBy(logPivot.transform(), {360, 0, 0}, v.logTurnSeconds, Space::World)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    set.transform().SetPosition({0, v.setRaise, 0});
    return set;
}

}  // namespace

void BuildMainScene(World& world, const MainSceneOptions& options) {
    // The texts, read once a run; the flow shows them in the stored language as it reads the settings.
    LocalizeManager& texts = LocalizeManager::Current();
    if (!texts.IsReady()) texts.Load(options.assetsDir + LocalizeManager::kTableFile);

    auto& sounds = world.CreateGameObject("Audio");
    auto& holder = sounds.AddComponent<MasterAudioHolder>();
    holder.audio = std::make_unique<MasterAudio>(world.Get<AudioSystem>().mixer());
    GameSounds::BuildSoundEffectPlayer(world, &sounds.transform());
    GameObject& musicGo = GameSounds::BuildMusicPlayer(world, &sounds.transform());

    world.CreateGameObject("SerializeEventHandler").AddComponent<SerializeEventHandler>();

    // The catalogue of looks and tools, read once; it survives scene loads with its proxy.
    std::shared_ptr<ItemDataCollection> catalogue = LoadItemDataCollection(options.assetsDir + "/catalogue");
    ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
    AssetsDataCache::Instance(world).Fill(*catalogue);
    world.CreateGameObject("Pictures Ahead").AddComponent<PicturesAhead>();

    const MenuSceneValues v = LoadMenuScene(options.assetsDir + "/scenes/menu.json");
    Camera* cameraGame = nullptr;
    const std::string logId = UserData::current ? UserData::current->currentLogId : UserData::kDefaultLogId;
    GameObject& set = BuildWorkshopSet(world, v, cameraGame, catalogue->GetLog(logId));

    // --- the menu's own screen: the cards show how their workshops open
    Canvas& menuCanvas = UIKit::MakeCanvas(world, nullptr, "Main Menu UI", 0);
    Transform* menu = &menuCanvas.transform();
    MainMenuView& menuView =
        MakeMainMenuView(world, menu, "Button Woodturning", Texts::kModeWoodturning, v.startButton);
    Button& turning = *menuView.startButton;
    ButtonSelectMode& laser =
        MakeButtonSelectMode(world, menu, "Button Laser", v.laserCard, Palette::blue, Texts::kModeLaser,
                             {Texts::kValue, {"2000"}},
                             v.cardSize);
    ButtonTryIt& tryIt = MakeButtonTryIt(world, &laser.transform());
    ButtonSelectMode& carve = MakeButtonSelectMode(world, menu, "Button Carving", v.carvingCard,
                                                   Palette::purple, Texts::kModeCarving, {Texts::kDayN, {"3"}},
                                                   v.cardSize);
    ButtonSelectMode& paint = MakeButtonSelectMode(world, menu, "Button Painting", v.paintingCard,
                                                   Palette::orange, Texts::kModePainting, {}, v.cardSize);

    // --- always there, in and out of levels
    Canvas& hud = UIKit::MakeCanvas(world, nullptr, "HUD", 20);
    Transform* hudRow = &UIKit::MakeTopRow(world, &hud.transform(), "Top Row", v.topRowFromTop).transform();
    Button& settingsButton = UIKit::MakeButton(world, hudRow, "Button Settings", v.settingsButton,
                                               v.cornerButtonSize, Palette::wood, "\u2699", 84);
    ButtonVibration& vibration = MakeButtonVibration(world, hudRow, v.vibrationButton, v.cornerButtonSize);
    CashInfoView& cash = MakeCashInfoView(world, hudRow, v.cashCounter);
    // Looked up at each use: the counter goes with its scene, the hook stays.
    GameUtils::cashInfoUpdater = [&world] {
        if (CashInfoView* counter = CashInfoView::Current(world)) counter->UpdateCash();
    };

    // The one completion screen every mode ends on: above the levels' screens and the HUD (the
    // coins fly over the counter), under the popups.
    LevelCompletedUIView& levelCompleted = MakeLevelCompletedUIView(world, nullptr, 30);
    levelCompleted.camera = cameraGame;

    // --- popups, above the levels' screens
    WoodturningOfferView& offers = MakeWoodturningOfferView(world, nullptr);
    SettingView& settings = MakeSettingView(world, nullptr);
    RatePopup& rate = MakeRatePopup(world, nullptr);
    DailyBonusView& dailyBonus = MakeDailyBonusView(world, nullptr);
    RewardChestPopup& chests = MakeRewardChestPopup(world, nullptr);
    // The gifts' buttons go with the menu's screen, so no level shows them.
    UIKit::MakeButton(world, menu, "Button Daily Bonus", v.dailyBonusButton, v.giftButtonSize, Palette::green,
                      Texts::kMenuDaily, 26)
        .onClick.Add([&dailyBonus] { dailyBonus.Show(); });
    UIKit::MakeButton(world, menu, "Button Chests", v.chestButton, v.giftButtonSize, Palette::orange, Texts::kMenuChest, 26)
        .onClick.Add([&chests] { chests.Show(); });
    MakeNotificationView(world, nullptr);
    TransitionImage& fade = MakeTransitionImage(world, nullptr);
    LoadingView& loading = MakeLoadingView(world, nullptr);
    settingsButton.onClick.Add([&settings] { settings.Show(); });
    settings.OnVibrateChanged = [&vibration](bool) { vibration.Refresh(); };

    GameObject& flowGo = world.CreateGameObject("GameFlow");
    auto& flow = flowGo.AddComponent<GameFlow>();
    flow.cameraGame = cameraGame;
    flow.levelCompletedUIView = &levelCompleted;
    flow.ratePopup = &rate;
    flow.loadingView = &loading;
    flow.playLoadingImage = &fade;
    flow.settingView = &settings;
    flow.dailyBonusView = &dailyBonus;
    flow.rewardChestPopup = &chests;
    flow.masterAudio = holder.audio.get();
    flow.cashInfoView = &cash;
    flow.woodturningOfferView = &offers;
    flow.buttonVibration = &vibration;
    flow.buttonSettings = &settingsButton;
    flow.mainMenuObject = &set;
    flow.mainMenuUIObject = &menuCanvas.gameObject();

    flow.buttonTryIt = &tryIt;
    flow.music = musicGo.GetComponent<AudioVariantGroup>();
    const std::string& assets = options.assetsDir;
    flow.patternCollectionCommon = LoadPatternCollection(assets + "/patterns/common.json");
    flow.patternCollectionSpecial = LoadPatternCollection(assets + "/patterns/special.json");
    flow.modes = MakeGameModes(world, flow, assets);
    // The menu's buttons of each mode: its card (or the lathe's big start button).
    flow.FindMode("woodturning")->startButton = &turning;
    flow.FindMode("laser")->card = &laser;
    flow.FindMode("carving")->card = &carve;
    GameMode& painting = *flow.FindMode("painting");
    painting.card = &paint;

    turning.onClick.Add([&flow] { flow.TryToPlayWoodturning(); });

    // --- the kept pieces: a turntable far in front of the menu's camera, the menu hidden meanwhile
    GameObject& stand = world.CreateGameObject("Collection Stand");
    stand.transform().SetPosition(v.collectionStand);
    WoodturningCollectionSetup shelf;
    shelf.patternCollectionCommon = std::make_shared<PatternCollection>(flow.patternCollectionCommon);
    shelf.patternCollectionSpecial = std::make_shared<PatternCollection>(flow.patternCollectionSpecial);
    shelf.turntableParent = &stand.transform();
    WoodturningCollection& collection = MakeWoodturningCollection(world, nullptr, shelf);
    collection.calculateAccuracy = [](const std::vector<Vector2>& outline, const PatternConstructor& target) {
        return CalculateWoodturningAccuracy(outline, target.EdgeColliderPoints()).accuracy;
    };
    collection.OnShown.Add([&flow, &set, &hud] {
        set.SetActive(false);
        hud.gameObject().SetActive(false);  // the screen has its own title and close button
        if (flow.mainMenuUIObject) flow.mainMenuUIObject->SetActive(false);
    });
    collection.OnHidden.Add([&flow, &set, &hud] {
        hud.gameObject().SetActive(true);
        if (flow.levelInProgress() || flow.liveHandler()) return;
        set.SetActive(true);
        if (flow.mainMenuUIObject) flow.mainMenuUIObject->SetActive(true);
    });
    collection.OnShowOffers = [&flow] { flow.TryToPlayWoodturning(); };
    collection.OnRepairProduct = [&flow](std::shared_ptr<const PatternConstructor> target,
                                         std::function<void()> done) {
        flow.PlayWoodturningTarget(std::move(target), std::move(done));
    };
    Button& collectionButton = UIKit::MakeButton(world, hudRow, "Button Collection", v.collectionButton,
                                                 v.cornerButtonSize, Palette::wood, "\u25A6", 72);
    collectionButton.onClick.Add([&collection] { collection.Show(); });
    flow.buttonCollection = &collectionButton;

    // --- the shop: from the top row, in the menu and on the lathe and laser levels
    ShopPopup& shop = MakeShopPopup(world, nullptr, *catalogue);
    Button& shopButton = UIKit::MakeButton(world, hudRow, "Button Shop", v.shopButton, v.cornerButtonSize,
                                           Palette::orange, Texts::kMenuShop, 40);
    UIKit::GuardAgainstDoubleTaps(shopButton);
    shopButton.onClick.Add([&shop] {
        if (!shop.IsShowing()) shop.Show();
    });
    flow.buttonShop = &shopButton;
    flow.shopPopup = &shop;
    laser.gameObject().GetComponent<Button>()->onClick.Add([&flow] { flow.TryToPlayWoodLaser(); });
    carve.gameObject().GetComponent<Button>()->onClick.Add([&flow] { flow.TryToPlayWoodCarve(); });
    // The painting plays as a scene of its own, which has its own way home.
    paint.gameObject().GetComponent<Button>()->onClick.Add([&world, &flow, scene = painting.sceneName] {
        if (!flow.levelInProgress() && !flow.liveHandler()) OpenSceneManager::OpenScene(world, scene);
    });

    if (options.coins) {
        auto& dev = world.CreateGameObject("Developer Coins").AddComponent<DeveloperCoins>();
        dev.coins = *options.coins;
        dev.cash = &cash;
    }
    if (!options.autoplayMode.empty()) {
        auto& bot = world.CreateGameObject("Autoplay").AddComponent<AutoplayBot>();
        bot.mode = options.autoplayMode;
        bot.levels = options.autoplayLevels;
        bot.shop = options.autoplayShop;
        bot.gameFlow = &flow;
        bot.report = options.report;
        bot.quit = options.quit;
        bot.stepShots = options.stepShots;
        bot.screenshot = options.screenshot;
    }
}

}  // namespace ws
