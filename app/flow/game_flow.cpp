/*
 * Runs the main menu and carries the player from it into a level and back. Awake loads the
 * profile, links the services and raises the start-up cover; Start checks the modes and opens
 * those whose day has come. A tap goes through TryToPlay or SelectOffer, perhaps past an ad, to
 * PlayWithLoading, which calls StartLevel under a cover. StartLevel hooks the level's callbacks to
 * this object, and ClearLevel, reached through OnNextLevel, counts, tears down and saves.
 * levelHandler and liveMode are set together for a level and cleared together after it.
 */
#include "app/flow/game_flow.h"

#include <charconv>
#include <cstdio>

#include "app/flow/woodturning_offers.h"
#include "core/audio/audio_utils.h"
#include "core/audio/audio_variant_group.h"
#include "core/audio/sound_switches.h"
#include "core/game_hooks.h"
#include "core/level/level_handler.h"
#include "core/locale/localize_manager.h"
#include "core/locale/texts.h"
#include "core/notifications.h"
#include "core/profile/option_setting.h"
#include "core/profile/user_data.h"
#include "core/shared_popup_manager.h"
#include "core/time/wall_clock.h"
#include "engine/device/device_id.h"
#include "engine/device/haptics.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/wiring.h"
#include "screens/button_select_mode.h"
#include "screens/button_try_it.h"
#include "screens/button_vibration.h"
#include "screens/cash_info_view.h"
#include "screens/daily_bonus/daily_bonus_utility.h"
#include "screens/daily_bonus/daily_bonus_view.h"
#include "screens/loading_view.h"
#include "screens/rate_popup.h"
#include "screens/setting_view.h"
#include "screens/shop/shop_popup.h"
#include "screens/transition_image.h"
#include "screens/ui_kit.h"
#include "screens/woodturning_offer_view.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/native_ad_view_engage.h"
#include "services/remote_config_manager.h"

namespace ws {

namespace {

// There is no null check: callers count on UserData::Load in Awake having filled current.
UserData& Profile() {
    return *UserData::current;
}

void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetShown(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

// YYYYMMDD for the day at UTC+7, whatever the device's own zone. The date turns at 17:00 UTC, so a
// first start at 18:30 UTC already counts for the next day.
std::string GameFlow::FirstOpenDateText() {
    // The game's own clock, so a developer's --now reaches the report too.
    DateTime day = WallClock::Current().UtcNow().AddSeconds(7 * 3600);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
    return text;
}

Random& GameFlow::rng() {
    return random ? *random : Random::Default();
}

// The order matters: the shared holders get their pointers, then the profile and the switches are
// loaded, and only then come the services and views, whose callbacks read the profile through
// Profile().
void GameFlow::Awake() {
    world().time().targetFrameRate = 60;

    GameUtils::masterAudio = masterAudio;
    SharedPopupManager::loadingView = loadingView;
    SharedPopupManager::settingPopup = settingView;
    SharedPopupManager::ratePopup = ratePopup;
    SharedPopupManager::vibrationButton = buttonVibration;
    SharedPopupManager::cashInfoView = cashInfoView;
    SharedPopupManager::dailyBonusView = dailyBonusView;
    SharedPopupManager::rewardChestView = rewardChestPopup;

    UserData::Load(false);
    // This start's count and the first-open day are on disk at once, not at the first pause.
    UserData::Save();
    OptionSetting::Initialize();
    // The corner button woke before the switches were read: the first frame shows them as stored.
    if (buttonVibration) buttonVibration->Refresh();
    world().Get<Haptics>();

    AdsManager& ads = AdsManager::Instance(world());
    ads.hooks.woodturningLevel = [] { return UserData::current ? UserData::current->woodturningLevel : 1; };
    ads.Initialize();
    ads.SetAdsEnabled(true);
    ads.UseBottomBanner();
    ads.UsePortraitBanner();
    ads.SetBannerVisibility(true);
    AnalyticsManager& analytics = AnalyticsManager::Instance(world());
    ads.OnAdsRevenueRecordedEvent.Add([&analytics](const std::string& placement, const std::string& adUnit,
                                                   const std::string& network, const std::string& format,
                                                   double revenue, const std::string& currency) {
        analytics.LogEventAdsRevenue(placement, adUnit, network, format, revenue, currency);
    });

    // Subscribed before Initialize, so a ready event raised inside that call is heard too. The
    // remote config callback below is set ahead of its start for the same reason.
    analytics.OnAnalyticsReady.Add([this] { OnAnalyticsReady(); });
    analytics.Initialize();
    // Advertising is configured from the remote values in every case, even when analytics never
    // reports ready (offline first start, a broken service).
    RemoteConfigManager& remote = RemoteConfigManager::Instance(world());
    // The success flag is ignored: a failed fetch still configures the ads, from whatever
    // RemoteConfigManager::Values() holds.
    remote.OnFetchCompleted = [this](bool) { OnRemoteConfigFetched(); };
    remote.InitializeWithin();

    ads.OnInterstitialAdRecordImpression.Add([&analytics](const std::string& placement) {
        UserData::CountUp(Profile().interstitialImpression);
        analytics.LogEvent("inter_" + placement);
    });
    ads.OnRewardedAdRecordImpression.Add([&analytics](const std::string& placement) {
        UserData::CountUp(Profile().rewardedImpression);
        analytics.LogEvent("reward_" + placement);
    });
    // An app-open ad borrows the loading cover. The IsShowing tests keep it from opening a cover
    // that is already up or closing one that isn't.
    ads.OnAppOpenAdReadyToShow.Add([this](const std::string&) {
        if (loadingView && !loadingView->IsShowing()) loadingView->Open();
    });
    ads.OnAppOpenAdClosed.Add([this](const std::string&) {
        if (loadingView && loadingView->IsShowing()) loadingView->Close();
    });

    RefreshCash();

    if (settingView) {
        settingView->OnMusicChanged = [](bool on) { SoundSwitches::SetMusicEnabled(on); };
        settingView->OnSoundChanged = [](bool on) { SoundSwitches::SetSoundEnabled(on); };
    }
    if (loadingView) {
        loadingView->OpenAsStartLoading();
        // Nothing of the workshop shows behind the start-up cover: drawing it would only make the
        // first frame wait for its shaders. It is drawn again the moment the cover lifts.
        uint32_t sees = cameraGame ? cameraGame->cullingMask : 0;
        if (cameraGame) cameraGame->cullingMask = 0;
        // sees was read before the mask went to 0, or there would be nothing to restore. The mask
        // is put back only while it is still 0, so later closings, such as after an app-open ad,
        // leave a mask that has since changed alone.
        loadingView->OnClose = [this, sees] {
            if (cameraGame && cameraGame->cullingMask == 0) cameraGame->cullingMask = sees;
            OnCoverClosed();
        };
    }
    ads.OnRewardedAdsNotReadyCauseLoading.Add([] { Notifications::ShowNoti(Localized(Texts::kLoadingRewardedVideo)); });
    ads.OnRewardedAdsNotReadyCauseNoInternet.Add([] { Notifications::ShowNoti(Localized(Texts::kCheckYourInternet)); });

    LoadWoodturningOffers();
    if (shopPopup) shopPopup->SetTabIndicesEnabled(kMenuShopTabs);
}

// An empty key means the mode can be played. The verdict is written afresh on each run, and a mode
// without checkData passes.
void GameFlow::CheckModeData() {
    for (GameMode& mode : modes) {
        mode.unavailable = mode.checkData ? mode.checkData() : TextKey{};
        if (!mode.unavailable.key.empty())
            Log::Error(mode.title + " can't be played: " + std::string(mode.unavailable.english));
    }
    RefreshModeButtons();
}

// Gives a pointer into modes, or null for an unknown id. liveMode and the level's callbacks hold
// on to such an address, so modes mustn't be moved or resized during a level or a pending ad.
GameMode* GameFlow::FindMode(std::string_view id) {
    for (GameMode& mode : modes)
        if (mode.id == id) return &mode;
    return nullptr;
}

void GameFlow::Start() {
    CheckModeData();
    SoundSwitches::SetMusicEnabled(OptionSetting::musicEnabled);
    SoundSwitches::SetSoundEnabled(OptionSetting::soundEnabled);
    // unlocked points to a flag in UserData and is null for a mode that has no lock. With
    // unlockDay 3 the flag is set at the first start where dayActive is 3 or more, and it is saved
    // at once, so the mode stays open.
    for (GameMode& mode : modes)
        if (mode.unlock == ModeUnlock::DayOfPlay && mode.unlocked && Profile().dayActive >= mode.unlockDay &&
            !(Profile().*mode.unlocked)) {
            Profile().*mode.unlocked = true;
            UserData::Save();
        }
    RefreshModeButtons();
}

// Runs whenever the loading cover closes, also after an app-open ad; the startLoading test singles
// out the start-up cover.
void GameFlow::OnCoverClosed() {
    if (!loadingView || !loadingView->startLoading) return;
    if (music) music->PlayRandom();
    // Once a run, and only for a player who has cleared a level: the first start goes straight in.
    if (dailyBonusView && autoShowDailyBonus && DailyBonusUtility::IsDue() && Profile().passCount > 0) {
        autoShowDailyBonus = false;
        Log::Info("The daily bonus is due: its popup opens");
        dailyBonusView->Show();
        dailyBonusView->showInterAds = false;
    }
}

void GameFlow::OnAnalyticsReady() {
    // A second ready event must not log the impression or start the remote config again.
    if (analyticsReadyHandled_) return;
    analyticsReadyHandled_ = true;
    RemoteConfigManager::Instance(world()).Initialize();
    AnalyticsManager& analytics = AnalyticsManager::Instance(world());
    analytics.SetUserId(DeviceId(Preferences::Shared()));
    analytics.LogEventAdsImpression("none", "none", 0, "usd");
    if (Profile().IsFirstOpen()) analytics.SetUserProperty("first_open_date", FirstOpenDateText());
}

// Copies the remote values into the ad settings. The intervals are set at once, while the AdMob
// banners, id chains and first loads wait in the callback until AdMob is ready.
void GameFlow::OnRemoteConfigFetched() {
    AdsManager& ads = AdsManager::Instance(world());
    const RemoteValues& remote = RemoteConfigManager::Values();
    ads.settings.collapsibleBannerInterval = remote.collapsibleBannerAd_Interval.Value;
    ads.settings.admobCollapsibleBannerShowDelayTime = remote.collapsibleBannerShowDelayTime.Value;
    ads.settings.interAdsInterval = remote.interstitialAd_Interval.Value;
    ads.settings.interAfterRewardedCooldown = remote.interstitialAdRewarded_Interval.Value;
    ads.ExecuteOnAdMobReady([&ads] {
        const RemoteValues& remote = RemoteConfigManager::Values();
        const float reload = 0.3f;
        ads.UseAdMobAdaptiveBanner(remote.admobAdaptiveBannerIdChain.Value, reload);
        ads.UseAdmobCollapsibleBanner(remote.admobCollapsibleBannerIdChain.Value, reload);
        ads.UseAdmobSemiAdaptiveBanner(remote.admobSemiAdaptiveBannerIdChain.Value, reload);
        ads.SetAdmobAppOpenIdChain(remote.admobAppOpenIdChain.Value, reload);
        ads.SetAdmobInterIdChain(remote.admobInterIdChain.Value, reload);
        ads.SetAdmobRewardIdChain(remote.admobRewardIdChain.Value, reload);
        ads.LoadInterAd();
        ads.LoadRewardAd();
        ads.LoadNativeAdConfig(remote.admobNativeAdConfigs.Value);
        for (const char* key : {AdPlacements::NativeKey_Chisel1, AdPlacements::NativeKey_Chisel2,
                                AdPlacements::NativeKey_Chisel3})
            ads.PreLoadAdWithKey(key);
        if (remote.useNativeAdViewEngage.Value) {
            NativeAdViewEngage& engage = NativeAdViewEngage::Instance(ads.world());
            engage.LoadAds();
            engage.minLoad = remote.nativeAdViewEngageMinLoadToShow.Value;
            engage.Show();
        }
    });
    ads.settings.reloadAdmobAdaptiveBannerOnAdsClosed = remote.reloadAdaptiveOnCloseAd.Value;
    if (remote.showCollapsibleBannerOnAppOpenClosed.Value) {
        ads.OnAppOpenAdClosed.Add([&ads](const std::string& placement) {
            if (placement != AdPlacements::Placement_AppOpenAppPaused) return;
            Log::Warning("show collap on app open ads closed");
            ads.ShowCollapsibleBanner(AdPlacements::Placement_AppOpenClosed, 0.15f);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// Offers

void GameFlow::LoadWoodturningOffers() {
    woodturningOfferDatas = WoodturningOffers::Load(Profile().woodturningCommonOfferIndices,
                                                    Profile().woodturningSpecialOfferIndex,
                                                    patternCollectionCommon, patternCollectionSpecial, rng());
    // Without the view the offers are still loaded above, since SelectOffer reads
    // woodturningOfferDatas, not the view.
    if (!woodturningOfferView) return;
    woodturningOfferView->OnSelectOffer = [this](int idx) { SelectOffer(idx); };
    for (int i = 0; i < WoodturningOffers::kCount; ++i)
        woodturningOfferView->SetOfferData(i, woodturningOfferDatas[i]);
}

// Update works on the indices in the profile, and the reload then turns them into offers and
// cards; the other way round the menu would keep showing the old ones.
void GameFlow::UpdateWoodturningOffers() {
    WoodturningOffers::Update(Profile().woodturningCommonOfferIndices, Profile().woodturningSpecialOfferIndex,
                              selectedOfferIndex, rng());
    LoadWoodturningOffers();
}

void GameFlow::SelectOffer(int idx) {
    if (levelInProgress() || idx < 0 || idx >= WoodturningOffers::kCount) return;
    // A copy, held by the lambda below as well, so the target lives through an ad even if
    // woodturningOfferDatas is refilled meanwhile.
    const OfferData offer = woodturningOfferDatas[idx];
    if (!offer.pattern) {
        Log::Error("The lathe offer " + std::to_string(idx) + " has no target; no level starts");
        return;
    }
    auto playOffer = [this, idx, offer] {
        // Asked again because an ad may lie between the tap and this call, and a level may have
        // begun meanwhile.
        if (levelInProgress()) return;
        selectedOfferIndex = idx;
        levelReward = offer.reward;
        std::function<void()> onTransition;
        if (woodturningOfferView) {
            woodturningOfferView->showCollapsibleOnHide = false;
            onTransition = [this] { woodturningOfferView->Hide(); };
        }
        GameMode* lathe = FindMode("woodturning");
        if (!lathe) return;
        PlayWithLoading([this, lathe, offer] { StartLevel(*lathe, {nullptr, offer.pattern}); }, onTransition);
    };
    AdsManager& ads = AdsManager::Instance(world());
    // Offers 0 to 2 cost nothing but perhaps an interstitial; the ones above are played through a
    // rewarded ad.
    if (idx > 2) {
        ads.ShowRewardAds(AdPlacements::Placement_WoodturningSpecialOffer, playOffer);
    } else if (InterstitialBeforeLevel()) {
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(ads, AdPlacements::Placement_StartWoodturning,
                                                                playOffer, true, false);
    } else {
        playOffer();
    }
}

// ---------------------------------------------------------------------------------------------
// The three modes

bool GameFlow::InterstitialBeforeLevel() const {
    // With a remote value of 3, a sessionCount of 1 or 2 goes straight into a level and 3 is the
    // first with an ad.
    return Profile().sessionCount >= RemoteConfigManager::Values().sessionShowInterOnStartLevel.Value;
}

void GameFlow::TryToPlayMode(std::string_view id) {
    if (GameMode* mode = FindMode(id))
        TryToPlay(*mode);
    else
        Log::Error("There is no mode '" + std::string(id) + "' to play");
}

void GameFlow::TryToPlay(GameMode& mode) {
    if (levelInProgress()) return;
    // Never sold nor started while it can't be played.
    if (!mode.unavailable.key.empty()) return Notifications::ShowNoti(Localized(mode.unavailable));
    // Offer modes leave here, before the lock is looked at: their view takes over and a level
    // starts through SelectOffer.
    if (mode.playsOffers) {
        if (woodturningOfferView) woodturningOfferView->Show();
        return;
    }
    UserData& profile = Profile();
    // Every path through this block returns without PlayNextLevel: buying a mode only opens it,
    // and playing takes another tap. A price equal to the coins in hand can be paid.
    if (mode.unlocked && !(profile.*mode.unlocked)) {
        if (mode.unlock == ModeUnlock::DayOfPlay)
            return Notifications::ShowNoti(Localized(Texts::kUnlockedOnDay, std::to_string(mode.unlockDay)));
        if (profile.money() >= mode.price) {
            profile.Spend(mode.price, mode.title);
            profile.*mode.unlocked = true;
            UserData::Save();  // coins spent must not come back after a crash
            RefreshCash();
            AudioUtils::PlayUnlockCoin();
            RefreshModeButtons();
        } else if (mode.tryPlacement && buttonTryIt && buttonTryIt->IsShowing()) {
            // The try-out plays the level without setting unlocked, so the mode is still for sale
            // afterwards.
            AdsManager::Instance(world()).ShowRewardAds(mode.tryPlacement,
                                                        [this, &mode] { PlayLevel(mode); });
        } else {
            Notifications::ShowNoti(Localized(Texts::kNotEnoughCoins));
        }
        return;
    }
    PlayNextLevel(mode);
}

void GameFlow::PlayLevel(GameMode& mode) {
    // The counter runs from 1 and the collection from 0, so counter 1 plays index 0.
    auto level = mode.levels.GetLevelAtIndex(Profile().*mode.levelCounter - 1);
    if (!level) return;  // the collection said why
    PlayWithLoading([this, &mode, level] { StartLevel(mode, {level, nullptr}); }, {});
}

void GameFlow::PlayNextLevel(GameMode& mode) {
    auto play = [this, &mode] { PlayLevel(mode); };
    AdsManager& ads = AdsManager::Instance(world());
    // No ad is asked for below the session threshold or for a mode without startPlacement. After a
    // plain interstitial the level starts whatever the close reason, so none of them keeps the
    // player out.
    if (!InterstitialBeforeLevel() || !mode.startPlacement)
        play();
    else if (mode.startWithBanner)
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(ads, mode.startPlacement, play, true, false);
    else
        ads.ShowInterAds(mode.startPlacement, [play](InterAdCloseReason) { play(); });
}

// Starts the lathe on a given target, past the offers and their ads. started runs under the cover
// just before the level is made, and not at all when there is no lathe mode, no target or a level
// in progress.
void GameFlow::PlayWoodturningTarget(std::shared_ptr<const PatternConstructor> pattern,
                                     std::function<void()> started) {
    GameMode* lathe = FindMode("woodturning");
    if (!lathe || !pattern) return;
    PlayWithLoading([this, lathe, pattern] { StartLevel(*lathe, {nullptr, pattern}); }, std::move(started));
}

void GameFlow::PlayWithLoading(std::function<void()> startLevel, std::function<void()> onTransition) {
    if (levelInProgress()) return;
    transitioning_ = true;
    // Held by the cover until it is up, so it captures copies. onTransition changes the menu
    // first, and the level is built in this same call, just as the cover is told to lift. Without
    // a cover image all of it runs at once.
    auto atCover = [this, startLevel, onTransition] {
        if (onTransition) onTransition();
        if (playLoadingImage) playLoadingImage->Hide(kTransitionSeconds, {});
        transitioning_ = false;
        startLevel();
    };
    if (playLoadingImage)
        playLoadingImage->Show(kTransitionSeconds, atCover);
    else
        atCover();
}

// ---------------------------------------------------------------------------------------------
// Start and clear a level

// Every mode starts the same way, in this order; only the level data differs.
void GameFlow::StartLevel(GameMode& mode, const LevelChoice& choice) {
    if (!mode.handlerTemplate || !mode.levelCounter)
        return WiringFault("mode '" + mode.id +
                           "' is registered without its handler template or level counter");
    UserData::CountUp(Profile().startCount);
    GameObject& go = world().Instantiate(mode.handlerTemplate);
    go.SetActive(true);
    LevelHandler* handler = go.GetComponent<LevelHandler>();
    if (!handler) return WiringFault("mode '" + mode.id + "' has a template that makes no level handler");
    levelHandler = handler;
    // OnLevelStart reads liveMode to decide on the shop, so it has to be set before that call.
    liveMode = &mode;
    // A copy, so the start and the evaluation are reported under one level number even if the
    // counter moves on.
    const int level = Profile().*mode.levelCounter;
    handler->SetUICamera(cameraUI);
    handler->levelCompleteView = levelCompletedUIView;
    handler->OnEvaluate = [this, handler, &mode, level] {
        OnEvaluate(*handler);
        AnalyticsManager::Instance(world()).LogEventLevel(mode.analyticsName, level, false);
    };
    handler->Initiate();
    // The level data goes in after Initiate and, like the reward and the counter, before
    // StartLevel runs.
    if (mode.setLevelData) mode.setLevelData(*handler, choice);
    handler->maxReward = mode.maxReward;
    handler->levelCounter = mode.levelCounter;
    handler->StartLevel();
    handler->OnNextLevel = [this, &mode] { ClearLevel(mode); };
    handler->OnStepBeginAction = [this](LevelHandler& h, StepBase& s) { OnStepBegin(h, s); };
    handler->OnStepEndAction = [this](LevelHandler& h, StepBase& s) { OnStepEnd(h, s); };
    OnLevelStart(*handler);
    AnalyticsManager::Instance(world()).LogEventLevel(mode.analyticsName, level, true);
    // The shop's choices reach this level only while it is the live one.
    if (shopPopup && mode.updateSkin)
        shopPopup->SetLevelSkins([handler, &mode](SkinKind kind) { mode.updateSkin(*handler, kind); });
    if (onLevelStarted) onLevelStarted(*handler);
}

// The counts go up first because OnLevelEnd compares passCount with the rating levels, and because
// the save at the end must hold the new numbers.
void GameFlow::ClearLevel(GameMode& mode) {
    UserData::CountUp(Profile().*mode.levelCounter);
    UserData::CountUp(Profile().passCount);
    if (LevelHandler* handler = levelHandler) {
        OnLevelEnd(*handler);
        handler->ClearLevel();
        world().Destroy(handler->gameObject());
    }
    levelHandler = nullptr;
    liveMode = nullptr;
    // The shop must not reach into a level that is gone.
    if (shopPopup) shopPopup->SetLevelSkins({});
    // Done before the save, so the new offers are stored together with the level that used up the
    // old ones.
    if (mode.playsOffers) UpdateWoodturningOffers();
    UserData::Save();  // a cleared level survives a killed process
    if (onLevelCleared) onLevelCleared();
}

// ---------------------------------------------------------------------------------------------
// Around a level

void GameFlow::OnLevelStart(LevelHandler&) {
    SetShown(buttonCollection, false);
    SetShown(mainMenuObject, false);
    SetShown(mainMenuUIObject, false);
    // The shop stays reachable in a mode with showsShop, cut down to that mode's tabs; OnLevelEnd
    // gives the menu's tabs back.
    if (liveMode && !liveMode->showsShop) SetShown(buttonShop, false);
    if (shopPopup && liveMode && liveMode->showsShop) shopPopup->SetTabIndicesEnabled(liveMode->shopTabs);
}

void GameFlow::OnEvaluate(LevelHandler&) {
    SetShown(buttonShop, false);
    SetShown(buttonSettings, false);
    SetShown(buttonVibration, false);
}

void GameFlow::OnLevelEnd(LevelHandler&) {
    SetShown(buttonCollection, true);
    SetShown(mainMenuObject, true);
    SetShown(mainMenuUIObject, true);
    SetShown(buttonShop, true);
    SetShown(buttonSettings, true);
    SetShown(buttonVibration, true);
    if (shopPopup) shopPopup->SetTabIndicesEnabled(kMenuShopTabs);
    RefreshCash();
    RefreshModeButtons();
    // Parsed at the end of a level, when the remote values have had time to arrive, and kept from
    // then on. An empty list is tried again next time.
    if (showRateLevels.empty())
        showRateLevels = ParseRateLevels(RemoteConfigManager::Values().showRateLevelData.Value);
    const UserData& profile = Profile();
    // passCount already includes the level just cleared: with 5 in the list, the clear that brings
    // it to 5 asks. The match is exact, so a count that isn't listed doesn't ask, and neither does
    // a profile with rated set.
    if (!profile.rated && ratePopup &&
        std::find(showRateLevels.begin(), showRateLevels.end(), profile.passCount) != showRateLevels.end())
        ratePopup->ShowDelayed(kRatePopupDelay);
}

// "3|x|8|" gives {3, 8}: a piece that isn't wholly a number is dropped and the rest still count,
// and the empty piece after the last bar is skipped.
std::vector<int> GameFlow::ParseRateLevels(const std::string& text) {
    std::vector<int> levels;
    size_t start = 0;
    while (true) {
        size_t end = text.find('|', start);
        std::string_view piece(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && ec == std::errc() && ptr == piece.data() + piece.size())
            levels.push_back(value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return levels;
}

// Redraws the cards from the profile's flags and from unavailable, so it has to be called after
// either changes. A mode that can't be played keeps its lock state and is marked unavailable on
// top.
void GameFlow::RefreshModeButtons() {
    for (GameMode& mode : modes) {
        const bool open = !mode.unlocked || Profile().*mode.unlocked;
        if (mode.card) {
            mode.card->SetUnlocked(open);
            mode.card->SetUnavailable(!mode.unavailable.key.empty());
        }
        // Nothing is left to try on a bought mode, nor on one that can't be played.
        if (mode.tryPlacement && buttonTryIt)
            buttonTryIt->gameObject().SetActive(!open && mode.unavailable.key.empty());
        // The face the button tints, which may lie over a tap area of its own.
        if (mode.startButton && !mode.unavailable.key.empty())
            if (Graphic* face = mode.startButton->targetGraphic) face->color = Palette::grey;
    }
}

void GameFlow::RefreshCash() {
    if (cashInfoView) cashInfoView->UpdateCash();
}

}  // namespace ws
