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
#include <vector>

#include "core/level/level_collection.h"
#include "core/level/offer_data.h"
#include "core/level/pattern_collection.h"
#include "engine/component.h"
#include "engine/world.h"

namespace ws {

class AudioVariantGroup;
class Button;
class ButtonSelectMode;
class ButtonTryIt;
class ButtonVibration;
class Camera;
class CashInfoView;
class GameObject;
class LevelHandler;
class LoadingView;
class MasterAudio;
class Random;
class RatePopup;
class SettingView;
class StepBase;
class TransitionImage;
class WoodCarveLevelHandler;
class WoodLaserLevelHandler;
class WoodturningLevelHandler;
class WoodturningOfferView;

class GameFlow : public Component {
public:
    static constexpr int kLaserPrice = 2000;
    static constexpr int kCarveUnlockDay = 3;
    static constexpr int kWoodturningMaxReward = 200;
    static constexpr int kBoardMaxReward = 300;
    static constexpr float kTransitionSeconds = 0.25f;
    static constexpr float kRatePopupDelay = 1;

    // --- the scene's pieces, wired by the scene builder before the object wakes
    Camera* cameraGame = nullptr;
    Camera* cameraUI = nullptr;
    RatePopup* ratePopup = nullptr;
    LoadingView* loadingView = nullptr;
    TransitionImage* playLoadingImage = nullptr;
    SettingView* settingView = nullptr;
    MasterAudio* masterAudio = nullptr;
    CashInfoView* cashInfoView = nullptr;
    WoodturningOfferView* woodturningOfferView = nullptr;
    ButtonVibration* buttonVibration = nullptr;
    Button* buttonSettings = nullptr;
    Button* buttonShop = nullptr;
    Button* buttonCollection = nullptr;
    GameObject* mainMenuObject = nullptr;
    GameObject* mainMenuUIObject = nullptr;
    Button* buttonWoodturning = nullptr;
    ButtonSelectMode* buttonSelectModeLaser = nullptr;
    ButtonSelectMode* buttonSelectModeCarve = nullptr;
    ButtonTryIt* buttonTryIt = nullptr;
    Template woodturningLevelHandlePrefab;
    Template woodLaserLevelHandlerPrefab;
    Template woodCarveLevelHandlerPrefab;
    PatternCollection patternCollectionCommon;
    PatternCollection patternCollectionSpecial;
    LevelCollection levelCollectionWoodLaser;
    LevelCollection levelCollectionWoodCarve;
    AudioVariantGroup* music = nullptr;
    // Offer rewards and which of the first two queue entries goes; the engine-wide one when null.
    Random* random = nullptr;

    // --- the live level's handler, or null
    WoodturningLevelHandler* woodturningLevelHandler = nullptr;
    WoodLaserLevelHandler* woodLaserLevelHandler = nullptr;
    WoodCarveLevelHandler* woodCarveLevelHandler = nullptr;

    std::array<OfferData, 4> woodturingOfferDatas;
    int selectedOfferIndex = 0;
    int levelReward = 0;
    bool autoShowDailyBonus = true;
    std::vector<int> showRateLevels;

    // Raised after a level's handler has started and after it is gone; the autoplay bot and tests
    // follow the game through these.
    std::function<void(LevelHandler&)> onLevelStarted;
    std::function<void()> onLevelCleared;

    // --- the main menu's buttons
    void TryToPlayWoodturning();
    void TryToPlayWoodLaser();
    void TryToPlayWoodCarve();

    void SelectOffer(int idx);
    void LoadWoodturningOffers();
    void UpdateWoodturningOffers();

    // Why a mode can't be played because its data didn't load (what a tap on it tells the player);
    // empty when it can. Found once at Start.
    std::string woodturningUnavailable, woodLaserUnavailable, woodCarveUnavailable;

    // A level is starting (the fade is running) or being played.
    bool levelInProgress() const { return transitioning_ || liveHandler() != nullptr; }
    LevelHandler* liveHandler() const;

    // "2|5|9|15|25" -> {2, 5, 9, 15, 25}; pieces that aren't whole numbers are skipped.
    static std::vector<int> ParseRateLevels(const std::string& text);
    // Looks at each mode's data and fills the reasons above, each logged once; the mode buttons
    // follow.
    void CheckModeData();
    // Today as the first-open user property wants it: "yyyyMMdd" in UTC+7, by the game's clock.
    static std::string FirstOpenDateText();

protected:
    void Awake() override;
    void Start() override;

private:
    // The shapes of the three modes' start and clear, kept in one place.
    void PlayWithLoading(std::function<void()> startLevel, std::function<void()> onTransition);
    void StartLevelWoodturning(std::shared_ptr<const PatternContructor> pattern);
    void StartLevelWoodLaser(std::shared_ptr<const LevelProperty> level);
    void StartLevelWoodCarve(std::shared_ptr<const LevelProperty> level);
    void ClearLevelWoodturing();
    void ClearLevelWoodLaser();
    void ClearLevelWoodCarve();
    template <class H, class Data>
    void StartLevel(const Template& prefab, H*& live, const char* mode, int level, Data H::*levelData,
                    Data data, int maxReward, void (GameFlow::*clear)());
    void ClearHandler(LevelHandler* handler);

    void OnStepBegin(LevelHandler&, StepBase&) {}
    void OnStepEnd(LevelHandler&, StepBase&) {}
    void OnEvalute(LevelHandler& handler);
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
    // Analytics readiness is handled once per process, as the services live for the whole run.
    static inline bool analyticsReadyHandled_ = false;

public:
    static void ResetProcessStateForTests() { analyticsReadyHandled_ = false; }
};

}  // namespace ws
