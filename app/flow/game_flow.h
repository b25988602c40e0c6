#pragma once
// The one controller of the main scene. It starts the session (profile, settings, haptics,
// advertising, analytics, the loading cover), decides whether a mode may be played (coins, a
// rewarded try, the day of play, the lathe offers, an interstitial), starts the chosen mode's level
// handler from its template behind a short fade, and when the level is left advances the counters,
// saves the profile, destroys the handler and brings the menu back.
//
// Only one level runs at a time: a mode tap while a level is starting or running is ignored, so a
// quick second tap during the fade can't start a second handler.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "app/flow/game_mode.h"
#include "core/level/level_collection.h"
#include "core/level/offer_data.h"
#include "core/level/pattern_collection.h"
#include "engine/component.h"
#include "engine/context.h"
#include "engine/world.h"

namespace ws {

class AudioVariantGroup;
class Button;
class ButtonTryIt;
class ButtonVibration;
class Camera;
class CashInfoView;
class DailyBonusView;
class RewardChestPopup;
class GameObject;
class LevelHandler;
class LoadingView;
class MasterAudio;
class Random;
class RatePopup;
class SettingView;
class ShopPopup;
class StepBase;
class TransitionImage;
class WoodturningOfferView;
class LevelCompletedUIView;

class GameFlow : public Component {
public:
    static constexpr float kTransitionSeconds = 0.25f;
    static constexpr float kRatePopupDelay = 1;

    // --- the scene's pieces, wired by the scene builder before the object wakes
    Camera* cameraGame = nullptr;
    Camera* cameraUI = nullptr;
    RatePopup* ratePopup = nullptr;
    LoadingView* loadingView = nullptr;
    TransitionImage* playLoadingImage = nullptr;
    SettingView* settingView = nullptr;
    DailyBonusView* dailyBonusView = nullptr;
    RewardChestPopup* rewardChestPopup = nullptr;
    MasterAudio* masterAudio = nullptr;
    CashInfoView* cashInfoView = nullptr;
    WoodturningOfferView* woodturningOfferView = nullptr;
    ButtonVibration* buttonVibration = nullptr;
    Button* buttonSettings = nullptr;
    Button* buttonShop = nullptr;
    ShopPopup* shopPopup = nullptr;
    Button* buttonCollection = nullptr;
    // The one completion screen, handed to every level's handler.
    LevelCompletedUIView* levelCompletedUIView = nullptr;
    GameObject* mainMenuObject = nullptr;
    GameObject* mainMenuUIObject = nullptr;
    ButtonTryIt* buttonTryIt = nullptr;  // on the card of the mode that can be tried for an ad
    // The lathe's jobs, which its offer cards are made from.
    PatternCollection patternCollectionCommon;
    PatternCollection patternCollectionSpecial;
    AudioVariantGroup* music = nullptr;
    // Every mode the game has, registered by the app (see app/modes/).
    std::vector<GameMode> modes;
    // Offer rewards and which of the first two queue entries goes; the engine-wide one when null.
    Random* random = nullptr;

    // --- the live level's handler and its mode, or null
    LevelHandler* levelHandler = nullptr;
    GameMode* liveMode = nullptr;

    std::array<OfferData, 4> woodturningOfferDatas;
    int selectedOfferIndex = 0;
    int levelReward = 0;
    bool autoShowDailyBonus = true;
    std::vector<int> showRateLevels;
    // The shop's tabs in the main menu.
    static inline const std::vector<int> kMenuShopTabs{0, 1, 2, 3};

    // Raised after a level's handler has started and after it is gone; the autoplay bot and tests
    // follow the game through these.
    std::function<void(LevelHandler&)> onLevelStarted;
    std::function<void()> onLevelCleared;

    // --- the main menu's buttons
    // Opens the mode if its rule allows: its offers, a purchase, a rewarded try, or a level.
    void TryToPlay(GameMode& mode);
    void TryToPlayWoodturning() { TryToPlayMode("woodturning"); }
    // Turns `pattern` again, from the collection, behind the fade; `started` runs once it has.
    void PlayWoodturningTarget(std::shared_ptr<const PatternConstructor> pattern,
                               std::function<void()> started);
    void TryToPlayWoodLaser() { TryToPlayMode("laser"); }
    void TryToPlayWoodCarve() { TryToPlayMode("carving"); }
    GameMode* FindMode(std::string_view id);

    void SelectOffer(int idx);
    void LoadWoodturningOffers();
    void UpdateWoodturningOffers();

    // A level is starting (the fade is running) or being played.
    bool levelInProgress() const { return transitioning_ || levelHandler != nullptr; }
    LevelHandler* liveHandler() const { return levelHandler; }

    // "2|5|9|15|25" -> {2, 5, 9, 15, 25}; pieces that aren't whole numbers are skipped.
    static std::vector<int> ParseRateLevels(const std::string& text);
    // Asks each mode whether its data loaded and keeps why not (each logged once); the mode
    // buttons follow.
    void CheckModeData();
    // Today as the first-open user property wants it: "yyyyMMdd" in UTC+7, by the game's clock.
    static std::string FirstOpenDateText();

protected:
    void Awake() override;
    void Start() override;

private:
    // The shapes of the three modes' start and clear, kept in one place.
    void TryToPlayMode(std::string_view id);
    // The mode's next level behind the interstitial (from the remote session count on), then the fade.
    void PlayNextLevel(GameMode& mode);
    // The mode's next level behind the fade alone.
    void PlayLevel(GameMode& mode);
    void PlayWithLoading(std::function<void()> startLevel, std::function<void()> onTransition);
    void StartLevel(GameMode& mode, const LevelChoice& choice);
    void ClearLevel(GameMode& mode);

    void OnStepBegin(LevelHandler&, StepBase&) {}
    void OnStepEnd(LevelHandler&, StepBase&) {}
    void OnEvaluate(LevelHandler& handler);
    void OnLevelStart(LevelHandler& handler);
    void OnLevelEnd(LevelHandler& handler);
    void OnCoverClosed();
    void OnAnalyticsReady();
    void OnRemoteConfigFetched();
    void RefreshModeButtons();
    void RefreshCash();
    bool InterstitialBeforeLevel() const;
    Random& rng();

    bool transitioning_ = false;
    // Analytics readiness is handled once per run, as the services live for the whole run.
    struct RunFlags {
        bool analyticsReadyHandled = false;
    };
    static constexpr ContextValue<RunFlags, &RunFlags::analyticsReadyHandled> analyticsReadyHandled_{};
};

}  // namespace ws
