/*
 * Plays one lathe level after another on the player's real profile. BuildWoodturningCreativeScene
 * makes the audio, catalogue, camera and views and then hands what is needed to a
 * WoodturningCreative component. That component loads the profile in Awake, starts a level in
 * Start and then goes round a loop: the level's OnNextLevel clears it, saves, and starts the next
 * a frame later. woodturningLevel in the profile picks each target, so it has to be counted up
 * before the loop comes round.
 */
#include "app/creative/woodturning_creative.h"

#include "core/audio/audio_variant_group.h"
#include "core/audio/game_sounds.h"
#include "core/audio/master_audio.h"
#include "core/audio/sound_switches.h"
#include "core/catalogue/assets_data_cache.h"
#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "core/game_hooks.h"
#include "core/level/collection_loader.h"
#include "core/profile/option_setting.h"
#include "core/profile/serialize_event_handler.h"
#include "core/profile/user_data.h"
#include "core/shared_popup_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/cash_info_view.h"
#include "screens/level_completed/level_completed_ui_view.h"
#include "screens/notification_view.h"
#include "screens/ui_kit.h"
#include "services/ads_manager.h"
#include "woodturning/level/woodturning_skin_customization.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {

namespace {

// Owns the scene's mixer front; the shared holders only point at it.
class CreativeAudio : public Component {
public:
    std::unique_ptr<MasterAudio> audio;
};

// Long enough for the cleared level to be gone before the next one is built.
Sequence NextLevelSoon(std::function<void()> start) {
    // start is taken by value because the coroutine outlives the call: after the wait the caller's
    // temporary is gone.
    co_await NextFrame();
    start();
}

}  // namespace

// Start reads the switches and the profile that are loaded here, so this has to come first.
// masterAudio and cashInfoView must already be wired, since they are handed on to the shared
// holders.
void WoodturningCreative::Awake() {
    world().time().targetFrameRate = 60;
    GameUtils::masterAudio = masterAudio;
    SharedPopupManager::cashInfoView = cashInfoView;
    GameUtils::cashInfoUpdater = [this] {
        if (cashInfoView) cashInfoView->UpdateCash();
    };
    UserData::Load(false);
    OptionSetting::Initialize();
    world().Get<Haptics>();
    AdsManager& ads = AdsManager::Instance(world());
    // Looked up on each call, so the ads see the level as it counts up; before a profile exists
    // they get 1.
    ads.hooks.woodturningLevel = [] { return UserData::current ? UserData::current->woodturningLevel : 1; };
    ads.Initialize();
    ads.SetAdsEnabled(true);
    ads.UseBottomBanner();
    ads.UsePortraitBanner();
    if (cashInfoView) cashInfoView->UpdateCash();
}

void WoodturningCreative::Start() {
    SoundSwitches::SetMusicEnabled(OptionSetting::musicEnabled);
    SoundSwitches::SetSoundEnabled(OptionSetting::soundEnabled);
    StartLevel();
}

// The checks for a template, a profile and a target come before startCount goes up, so a start
// that finds no shapes isn't counted. handler_ is left unchanged when the start is given up.
void WoodturningCreative::StartLevel() {
    if (!woodturningLevelHandler || !UserData::current) return;
    UserData& profile = *UserData::current;
    std::shared_ptr<const PatternConstructor> target = patterns.GetPatternPrefab(profile.woodturningLevel);
    if (!target) {
        Log::Error("Woodturning creative: no target shapes loaded; nothing to play");
        return;
    }
    UserData::CountUp(profile.startCount);
    GameObject& go = world().Instantiate(woodturningLevelHandler);
    go.SetActive(true);
    auto* handler = go.GetComponent<WoodturningLevelHandler>();
    if (!handler) {
        Log::Error("Woodturning creative: the level template makes no woodturning level");
        world().Destroy(go);
        return;
    }
    handler_ = handler;
    handler->SetUICamera(cameraUI);
    handler->levelCompleteView = levelCompleteView;
    // The target, reward and counter go in after Initiate and before StartLevel, the same order
    // GameFlow::StartLevel uses.
    handler->Initiate();
    handler->indicatedPattern = target;
    handler->maxReward = kMaxReward;
    // A pointer to the member, not to a number: it says which of the profile's counters belongs to
    // this level.
    handler->levelCounter = &UserData::woodturningLevel;
    handler->StartLevel();
    handler->OnNextLevel = [this] { ClearLevelWoodturning(); };
    // profile is the live UserData, so this changes the player's chosen log itself. UpdateLog
    // comes after it so that the level can pick up the new id.
    profile.currentLogId = kLogId;
    if (handler->customization) handler->customization->UpdateLog();
}

void WoodturningCreative::ClearLevelWoodturning() {
    if (UserData::current) {
        // Must precede the next StartLevel, which looks up its target by this number, and the Save
        // below, which would otherwise store the old one.
        UserData::CountUp(UserData::current->woodturningLevel);
        UserData::CountUp(UserData::current->passCount);
    }
    if (LevelHandler* handler = handler_) {
        handler->ClearLevel();
        world().Destroy(handler->gameObject());
    }
    handler_ = nullptr;
    UserData::Save();
    StartSequence(*this, NextLevelSoon([this] { StartLevel(); }));
}

void CreativeHandler::Update() {
    world().input().cursorVisible = cursorVisible;
}

void BuildWoodturningCreativeScene(World& world, const std::string& assetsDir) {
    GameObject& root = world.CreateGameObject("Woodturning Creative");
    auto& audio = root.AddComponent<CreativeAudio>();
    audio.audio = std::make_unique<MasterAudio>(world.Get<AudioSystem>().mixer());
    GameSounds::BuildSoundEffectPlayer(world, &root.transform());
    GameObject& music = GameSounds::BuildMusicPlayer(world, &root.transform());
    world.CreateGameObject("SerializeEventHandler").AddComponent<SerializeEventHandler>();

    std::shared_ptr<ItemDataCollection> catalogue = LoadItemDataCollection(assetsDir + "/catalogue");
    ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
    AssetsDataCache::Instance(world).Fill(*catalogue);

    // The lathe level moves the main camera itself; it only needs one to be there.
    GameObject& cameraGo = world.CreateGameObject("Game Camera");
    cameraGo.tag = "MainCamera";
    cameraGo.transform().SetPosition({0, 0.6f, -9.5f});
    Camera& camera = cameraGo.AddComponent<Camera>();
    camera.backgroundColor = Color(0.95f, 0.86f, 0.72f, 1);
    camera.fieldOfView = 50;
    GameObject& sun = world.CreateGameObject("Workshop Light");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>().intensity = 1.1f;

    Canvas& hud = UIKit::MakeCanvas(world, nullptr, "HUD", 20);
    Transform* hudRow = &UIKit::MakeTopRow(world, &hud.transform(), "Top Row", 100).transform();
    CashInfoView& cash = MakeCashInfoView(world, hudRow, Vector2(500, 0));
    LevelCompletedUIView& completed = MakeLevelCompletedUIView(world, nullptr, 30);
    completed.camera = &camera;
    MakeNotificationView(world, nullptr);

    GameObject& scene = world.CreateGameObject("Creative");
    auto& creative = scene.AddComponent<WoodturningCreative>();
    // WoodturningCreative::Awake reads masterAudio and cashInfoView, so both have to be set before
    // it runs. CreativeAudio keeps ownership of the mixer front.
    creative.masterAudio = audio.audio.get();
    creative.cashInfoView = &cash;
    creative.music = music.GetComponent<AudioVariantGroup>();
    creative.levelCompleteView = &completed;
    // Kept as a template: StartLevel makes a new level object from it each time, and
    // ClearLevelWoodturning destroys only that copy.
    creative.woodturningLevelHandler = MakeWoodturningLevelHandlerTemplate();
    creative.patterns = LoadPatternCollection(assetsDir + "/patterns/common.json");
    scene.AddComponent<CreativeHandler>();
}

}  // namespace ws
