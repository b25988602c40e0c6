// The main menu as a player meets it: the whole scene on a manual clock, played by tapping its
// buttons, with the profile on a fresh store.
#include "app/flow/game_flow.h"

#include <gtest/gtest.h>

#include "app/menu/main_scene.h"
#include "core/level/level_handler.h"
#include "core/profile/option_setting.h"
#include "core/time/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/text.h"
#include "screens/button_select_mode.h"
#include "screens/button_vibration.h"
#include "screens/daily_bonus/daily_bonus_view.h"
#include "screens/loading_view.h"
#include "screens/notification_view.h"
#include "screens/rate_popup.h"
#include "screens/woodturning_offer_view.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/service_fixture.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {
namespace {

struct GameFlowTest : ScreenFixture {
    GameFlow* flow = nullptr;
    nlohmann::json report = nlohmann::json::object();
    bool quitAsked = false;

    // Builds the menu as the app does and waits for the loading cover to lift.
    void OpenMenu(const std::string& autoplay = "", int levels = 1) {
        MainSceneOptions options;
        options.assetsDir = WOODSHOP_ASSETS_DIR;
        options.autoplayMode = autoplay;
        options.autoplayLevels = levels;
        options.report = &report;
        options.quit = [this] { quitAsked = true; };
        world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
        world.LoadScene(kMainScene);
        Frame();
        flow = world.FindObjectOfType<GameFlow>();
        ASSERT_TRUE(flow);
        for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
        ASSERT_FALSE(flow->loadingView->IsShowing()) << "the cover lifts by itself";
    }
    int LiveHandlers() { return static_cast<int>(world.FindObjectsOfType<LevelHandler>().size()); }
    std::string Notification() {
        NotificationView* view = NotificationView::instance();
        return view && view->isActiveAndEnabled() ? view->textMessage->text : "";
    }
};

TEST_F(GameFlowTest, LaserIsBoughtAtTwoThousandCoinsAndOfferedAsATryBelow) {
    struct Case {
        int coins;
        bool unlocked;
        int coinsAfter;
        const char* notification;
    };
    const Case cases[] = {
        {2000, true, 0, ""}, {1999, false, 1999, "LOADING REWARDED VIDEO"},  // the try-it ad, not loaded yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        prefs->DeleteAll();  // a new player each time
        UserData::Unload();
        UserData::Load(false);
        profile().OverrideMoney(c.coins);
        OpenMenu();
        ASSERT_TRUE(TapOn("Button Laser"));
        RunFor(0.5);
        EXPECT_EQ(profile().woodLaserUnlocked, c.unlocked);
        EXPECT_EQ(profile().money(), c.coinsAfter);
        EXPECT_EQ(Notification(), c.notification);
        EXPECT_EQ(LiveHandlers(), 0) << "buying opens the mode; it doesn't start a level";
        // What was paid is on disk at once, not at the next pause.
        Preferences reread(folder.path);
        EXPECT_EQ(reread.GetJson(UserData::kPreferenceKey)["money"], c.coinsAfter);
    }
}

TEST_F(GameFlowTest, TheMenuCameraSwaysAndStandsBackOnATallPhone) {
    world.input().screenSize = Vector2(540, 1200);
    OpenMenu();
    Camera* camera = flow->cameraGame;
    ASSERT_TRUE(camera);
    // 9 : 20 is narrower than any the rig pulls back for: the full 1.5 of its units.
    EXPECT_NEAR(camera->transform().position().z, -1.5f * 6.55f, 0.05f);
    std::vector<float> yaw;
    for (int i = 0; i < 8; ++i) {
        RunFor(0.4);
        Vector3 forward = camera->transform().forward();
        yaw.push_back(std::atan2(forward.x, forward.z) * kRad2Deg);
    }
    auto [lo, hi] = std::minmax_element(yaw.begin(), yaw.end());
    EXPECT_GT(*hi - *lo, 0.5f) << "it sways";
    EXPECT_LE(std::max(std::abs(*lo), std::abs(*hi)), 1.0f + 1e-3f) << "by a degree at most";
}

// The start-up cover hides the workshop: it isn't drawn (nor its shaders made) until the cover lifts.
TEST_F(GameFlowTest, TheWorkshopIsDrawnOnceTheStartUpCoverLifts) {
    MainSceneOptions options;
    options.assetsDir = WOODSHOP_ASSETS_DIR;
    world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
    world.LoadScene(kMainScene);
    Frame();
    flow = world.FindObjectOfType<GameFlow>();
    ASSERT_TRUE(flow && flow->cameraGame);
    EXPECT_EQ(flow->cameraGame->cullingMask, 0u);
    for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
    EXPECT_EQ(flow->cameraGame->cullingMask, ~0u);
}

// A mode whose data didn't load is never sold nor started, and a tap on it says why.
TEST_F(GameFlowTest, AModeWithoutItsDataIsShownUnavailableAndNeverSold) {
    profile().OverrideMoney(2500);
    OpenMenu();
    flow->FindMode("laser")->levels.levelPrefabs.clear();
    flow->patternCollectionCommon.patternConstructors.clear();
    flow->CheckModeData();
    RunFor(0.1);
    ASSERT_TRUE(TapOn("Button Laser"));
    RunFor(0.5);
    EXPECT_EQ(profile().money(), 2500) << "not sold";
    EXPECT_FALSE(profile().woodLaserUnlocked);
    EXPECT_EQ(Notification(), "NO LASER LEVELS LOADED");
    EXPECT_TRUE(flow->FindMode("laser")->card->unavailable());
    EXPECT_EQ(flow->FindMode("laser")->card->hintText->text, "UNAVAILABLE");
    ASSERT_TRUE(TapOn("Button Woodturning"));
    RunFor(0.5);
    EXPECT_EQ(Notification(), "NO TARGET SHAPES LOADED");
    EXPECT_FALSE(flow->woodturningOfferView->IsShowing()) << "no blank offer cards";
    EXPECT_EQ(LiveHandlers(), 0);
}

TEST_F(GameFlowTest, CarvingStaysLockedBeforeDayThree) {
    OpenMenu();
    ASSERT_TRUE(TapOn("Button Carving"));
    RunFor(0.2);
    EXPECT_EQ(Notification(), "UNLOCKED ON DAY 3");
    EXPECT_EQ(LiveHandlers(), 0);
}

TEST_F(GameFlowTest, ASecondTapDuringTheFadeStartsNoSecondLevel) {
    OpenMenu();
    ASSERT_TRUE(TapOn("Button Woodturning"));
    RunFor(0.6);
    ASSERT_TRUE(TapOn("Button Offer 0"));
    // The fade is running: the other cards and the menu's own button must not start a level.
    ASSERT_TRUE(flow->levelInProgress());
    flow->SelectOffer(1);
    flow->TryToPlayWoodturning();
    RunFor(1);
    EXPECT_EQ(LiveHandlers(), 1);
    EXPECT_EQ(profile().startCount, 1);
    auto* lathe = dynamic_cast<WoodturningLevelHandler*>(flow->levelHandler);
    ASSERT_TRUE(lathe);
    EXPECT_EQ(lathe->indicatedPattern, flow->woodturningOfferDatas[0].pattern);
}

// The fourth card is the special job: it pays 500 and is played only for a rewarded ad, so with no
// ad to watch the player is told and no level starts.
TEST_F(GameFlowTest, TheSpecialCardWaitsForItsRewardedAd) {
    OpenMenu();
    ASSERT_TRUE(TapOn("Button Woodturning"));
    RunFor(0.6);
    EXPECT_EQ(flow->woodturningOfferDatas[3].reward, 500);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(flow->woodturningOfferDatas[i].reward, 150);
        EXPECT_LE(flow->woodturningOfferDatas[i].reward, 199);
    }
    ASSERT_TRUE(TapOn("Button Offer 3"));
    RunFor(0.6);
    EXPECT_EQ(Notification(), "LOADING REWARDED VIDEO");
    EXPECT_EQ(LiveHandlers(), 0);
    EXPECT_EQ(profile().startCount, 0);
}

// The first session plays at once; from the remote session count on, an interstitial comes first
// (none is loaded yet, so it answers at once and the level still starts).
TEST_F(GameFlowTest, InterstitialBeforeALevelOnlyFromTheSecondSession) {
    for (int session : {1, 2}) {
        SCOPED_TRACE(session);
        LogCapture log;
        profile().sessionCount = session;
        // Today's bonus claimed: after the first cleared level its popup would open over the menu.
        profile().SetDailyBonusTime(WallClock::Current().Now().Date().AddDays(1));
        OpenMenu();
        ASSERT_TRUE(TapOn("Button Woodturning"));
        RunFor(0.6);
        ASSERT_TRUE(TapOn("Button Offer 0"));
        RunFor(0.6);
        EXPECT_EQ(log.CountStartingWith("Interstitial \"start_woodturning\""), session == 1 ? 0 : 1);
        EXPECT_EQ(LiveHandlers(), 1);
        flow->levelHandler->NextLevel(0);
        RunFor(0.2);
    }
}

// Switched off in Settings, then the game restarted: the corner button shows it off from the first
// frame, and a tap turns it on and shows that.
TEST_F(GameFlowTest, TheVibrationButtonShowsTheStoredSwitchAfterARestart) {
    prefs->SetInt(OptionSetting::kVibrateKey, 0);
    MainSceneOptions options;
    options.assetsDir = WOODSHOP_ASSETS_DIR;
    world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
    world.LoadScene(kMainScene);
    Frame();
    flow = world.FindObjectOfType<GameFlow>();
    ASSERT_TRUE(flow && flow->buttonVibration);
    const ButtonVibration& button = *flow->buttonVibration;
    EXPECT_FALSE(OptionSetting::vibrateEnabled);
    EXPECT_EQ(button.image->sprite, button.spriteOff);

    for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
    ASSERT_TRUE(TapOn("Button Vibration"));
    Frame();
    EXPECT_TRUE(OptionSetting::vibrateEnabled);
    EXPECT_EQ(button.image->sprite, button.spriteOn);
}

// From the continue tap to the menu, the level pays what its completion screen showed, once, and
// the profile is written once, with the coins and the cleared level together.
TEST_F(GameFlowTest, AClearedLevelPaysOnceAndIsSavedOnce) {
    profile().OverrideMoney(2000);  // buys the laser, whose levels are the quickest to play
    OpenMenu("laser", 1);
    int writesAtStart = -1, coinsAtStart = -1;
    for (int i = 0; i < 3000 && !quitAsked; ++i) {
        Frame();
        if (writesAtStart < 0 && flow->liveHandler()) {
            writesAtStart = prefs->fileWrites();
            coinsAtStart = profile().money();
        }
    }
    ASSERT_TRUE(quitAsked) << report.dump();
    ASSERT_GE(writesAtStart, 0);
    ASSERT_EQ(report["levels"].size(), 1u);
    const int reward = report["levels"][0]["reward"];
    EXPECT_GT(reward, 0);
    EXPECT_EQ(profile().money(), coinsAtStart + reward);
    EXPECT_EQ(prefs->fileWrites(), writesAtStart + 1);
    const nlohmann::json stored = Preferences(folder.path).GetJson(UserData::kPreferenceKey);
    EXPECT_EQ(stored["money"], coinsAtStart + reward);
    EXPECT_EQ(stored["woodLaserLevel"], 2);
}

TEST_F(GameFlowTest, SecondClearedLevelOpensTheRatingPopupAfterASecond) {
    profile().OverrideMoney(2000);  // the laser levels are the quickest to play
    profile().passCount = 1;  // one level cleared already
    OpenMenu("laser", 1);
    RatePopup* rate = flow->ratePopup;
    for (int i = 0; i < 3000 && !quitAsked; ++i) Frame();
    ASSERT_TRUE(quitAsked) << report.dump();
    ASSERT_EQ(report["levels"].size(), 1u);
    EXPECT_EQ(profile().passCount, 2);
    EXPECT_EQ(profile().woodLaserLevel, 2);
    EXPECT_EQ(LiveHandlers(), 0);
    RunFor(1.2);
    EXPECT_TRUE(rate->IsShowing());
}

// After the start-up cover, once a run: only a player who has cleared a level, and only while the
// bonus is due; opened this way, closing it asks for no interstitial.
TEST_F(GameFlowTest, TheDailyBonusOpensByItselfWhenDueForAReturningPlayer) {
    struct Case {
        int passCount;
        int daysUntilDue;  // 0: due today
        bool opens;
    };
    for (Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.passCount) + " cleared, due in " + std::to_string(c.daysUntilDue));
        profile().passCount = c.passCount;
        profile().SetDailyBonusTime(WallClock::Current().Now().Date().AddDays(c.daysUntilDue));
        OpenMenu();
        DailyBonusView* view = flow->dailyBonusView;
        ASSERT_TRUE(view);
        EXPECT_EQ(view->IsShowing(), c.opens);
        EXPECT_EQ(flow->autoShowDailyBonus, !c.opens);
        if (!c.opens) continue;
        EXPECT_FALSE(view->showInterAds) << "the game opened it, not the player";
        flow->loadingView->Open();  // an app-open ad's cover comes and goes
        view->Hide();
        flow->loadingView->Close();
        RunFor(0.5);
        EXPECT_FALSE(view->IsShowing()) << "once a run";
    }
}

}  // namespace
}  // namespace ws
