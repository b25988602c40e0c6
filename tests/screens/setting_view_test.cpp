/*
 * Drives the settings popup as a player would: the popup is built, shown, given half a second,
 * then tapped by button name. After a tap the tests compare the stored settings, the icons, the
 * callbacks and the ad lines in the log. The settings are static, so the popup and the tests look
 * at the same values and a test can change one behind the popup's back. The second fixture loads
 * the translation table before the popup is built and follows a language change through the
 * setting, the localisation manager and the visible texts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/locale/localize_manager.h"
#include "engine/ui/text.h"
#include "engine/version.h"
#include "screens/setting_view.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

struct SettingViewTest : ScreenFixture {
    SettingView* view = nullptr;
    // The ads manager is brought up in this world first, because closing the popup ends in ad
    // requests.
    void SetUp() override {
        AdsManager::Instance(world);
        view = &MakeSettingView(world, nullptr);
        view->Show();
        RunFor(0.5);
    }
};

TEST_F(SettingViewTest, EachSwitchFlipsItsSettingIconAndCallback) {
    // Pointers to members let one loop body work all three switches on the same view.
    struct Case {
        const char* button;
        bool* setting;
        std::function<void(bool)> SettingView::*callback;
        GameObject* SettingView::*on;
        GameObject* SettingView::*off;
    };
    const Case cases[] = {
        {"Button Sound", &OptionSetting::soundEnabled.ref(), &SettingView::OnSoundChanged,
         &SettingView::objectSoundEnabled, &SettingView::objectSoundDisabled},
        {"Button Music", &OptionSetting::musicEnabled.ref(), &SettingView::OnMusicChanged,
         &SettingView::objectMusicEnabled, &SettingView::objectMusicDisabled},
        {"Button Vibrate", &OptionSetting::vibrateEnabled.ref(), &SettingView::OnVibrateChanged,
         &SettingView::objectVibrateEnabled, &SettingView::objectVibrateDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        std::optional<bool> reported;
        int others = 0;
        // All three callbacks get the counter first and the one under test is then replaced. The
        // other way round the counter would overwrite the recorder and reported would stay empty.
        view->OnSoundChanged = view->OnMusicChanged = view->OnVibrateChanged = [&](bool) { ++others; };
        view->*c.callback = [&](bool on) { reported = on; };
        // The sequence off, on below is right only for a switch that starts on. The second tap
        // puts it back on.
        ASSERT_TRUE(*c.setting);
        for (bool expected : {false, true}) {
            ASSERT_TRUE(TapOn(c.button));
            EXPECT_EQ(*c.setting, expected);
            // An empty optional is not equal to false, so a callback that never ran fails here
            // even on the tap that switches off.
            EXPECT_EQ(reported, expected);
            EXPECT_EQ((view->*c.on)->activeSelf(), expected);
            EXPECT_EQ((view->*c.off)->activeSelf(), !expected);
        }
        EXPECT_EQ(others, 0) << "one switch raises only its own callback";
    }
}

TEST_F(SettingViewTest, ShowingAgainShowsTheSwitchesAsTheyAre) {
    view->Hide();
    OptionSetting::musicEnabled = false;  // flipped elsewhere meanwhile
    // The setting was written without a tap, so the icons can be right only if Show reads the
    // settings again.
    view->Show();
    EXPECT_FALSE(view->objectMusicEnabled->activeSelf());
    EXPECT_TRUE(view->objectMusicDisabled->activeSelf());
    EXPECT_TRUE(view->objectSoundEnabled->activeSelf());
}

TEST_F(SettingViewTest, VersionLineNamesTheBuildAndGraphics) {
    // Built from the same constants as the build, so a new version number needs no change here.
    EXPECT_EQ(view->textVersion->text,
              std::string("v") + kGameVersion + "-" + SettingView::kGraphicsInterface);
}

TEST_F(SettingViewTest, ClosingAsksForAnInterstitialOnlyFromTheRemoteLevel) {
    struct Case {
        int woodturningLevel;
        int threshold;
        int interstitials;
    };
    // The threshold is inclusive: level 1 against 2 asks for nothing, level 2 against 2 asks once,
    // and so does level 5 against 1.
    for (Case c : {Case{1, 2, 0}, Case{2, 2, 1}, Case{5, 1, 1}}) {
        SCOPED_TRACE(c.woodturningLevel);
        profile().woodturningLevel = c.woodturningLevel;
        RemoteConfigManager::Values().levelShowInterOnClosePopup.Value = c.threshold;
        view->Show();
        RunFor(0.5);
        // The capture starts once the popup is open, so the counts cover the closing alone.
        LogCapture log;
        ASSERT_TRUE(TapOn("Button Close Settings"));
        EXPECT_FALSE(view->IsShowing());
        EXPECT_EQ(log.CountStartingWith("Interstitial \"close_settings\""), c.interstitials);
        if (c.interstitials == 0) {
            // Below the threshold the close asks for a collapsible banner instead, with a delay of
            // 0.25 s.
            EXPECT_EQ(log.CountStartingWith("Collapsible banner \"close_settings\" asked for in 0.25"), 1);
        }
        // Whether this tap hits anything is left open; what matters is that the count stays as it
        // was.
        TapOn("Button Close Settings");
        EXPECT_EQ(log.CountStartingWith("Interstitial \"close_settings\""), c.interstitials)
            << "a hidden popup asks for nothing more";
    }
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

struct SettingLanguageTest : SettingViewTest {
    void SetUp() override {
        // The table has to be there before the base SetUp builds and shows the popup. If loading
        // fails, ASSERT_TRUE leaves SetUp at once and the test body is not run.
        ASSERT_TRUE(LocalizeManager::Current().Load(std::string(WOODSHOP_ASSETS_DIR) + LocalizeManager::kTableFile));
        SettingViewTest::SetUp();
    }
    // Every text the popup shows now.
    std::set<std::string> Shown() {
        // The whole world is searched, not just the popup. Inactive and empty texts are left out,
        // and a word shown twice counts once.
        std::set<std::string> texts;
        for (Text* text : world.FindObjectsOfType<Text>())
            if (text->isActiveAndEnabled() && !text->text.empty()) texts.insert(text->text);
        return texts;
    }
};

// A tap on the language key moves to the next language the table has, and every word in the
// popup follows in the same frame; the second tap of a double tap changes nothing.
TEST_F(SettingLanguageTest, TheLanguageKeyGoesThroughTheLanguagesAndEveryTextFollows) {
    std::vector<LanguageType> reported;
    view->OnLanguageChanged = [&](LanguageType language) { reported.push_back(language); };
    const std::set<std::string> english = {"SETTINGS", "SOUND", "MUSIC", "VIBRATE", "LANGUAGE", "English",
                                           "RATE US", "PRIVACY POLICY"};
    for (const std::string& text : english) EXPECT_TRUE(Shown().count(text)) << text;

    ASSERT_TRUE(TapOn("Button Language"));
    // The tap does land, yet the language moves one step. With two languages a second step would
    // have wrapped round to English and failed the checks below.
    ASSERT_TRUE(TapOn("Button Language"));  // the rest of a double tap
    EXPECT_EQ(OptionSetting::language, LanguageType::French);
    EXPECT_EQ(LocalizeManager::Current().CurrentLanguage(), LanguageType::French);
    EXPECT_EQ(reported, std::vector<LanguageType>{LanguageType::French});
    const std::set<std::string> shown = Shown();
    for (const char* text : {"RÉGLAGES", "SONS", "MUSIQUE", "VIBRATION", "LANGUE", "Français", "NOTEZ-NOUS"})
        EXPECT_TRUE(shown.count(text)) << text;
    // PRIVACY POLICY has no French counterpart in the list above, so it is checked here alone, by
    // its absence.
    for (const std::string& text : english) {
        if (text == "VIBRATE") continue;  // the same word in French
        EXPECT_FALSE(shown.count(text)) << text << " is still in English";
    }

    RunFor(0.5);
    ASSERT_TRUE(TapOn("Button Language"));
    EXPECT_EQ(OptionSetting::language, LanguageType::English) << "after the last, English again";
    for (const std::string& text : english) EXPECT_TRUE(Shown().count(text)) << text;
}

TEST_F(SettingLanguageTest, TheLanguageIsSavedWithTheSwitchesAndShownWhenTheyAreRead) {
    ASSERT_TRUE(TapOn("Button Language"));
    OptionSetting::Save();
    // The fallback of -1 makes a key that was never written fail the comparison.
    EXPECT_EQ(prefs->GetInt(OptionSetting::kLanguageKey, -1), static_cast<int>(LanguageType::French));
    // Both places that hold the language go back to English after the save, so French after
    // Initialize can have come only from the stored value.
    LocalizeManager::Current().SetCurrentLanguage(LanguageType::English);
    OptionSetting::language = LanguageType::English;
    OptionSetting::Initialize();
    EXPECT_EQ(OptionSetting::language, LanguageType::French);
    EXPECT_EQ(LocalizeManager::Current().CurrentLanguage(), LanguageType::French);
    // The popup has stayed open all along, so its texts must follow a language that was read, not
    // tapped.
    EXPECT_TRUE(Shown().count("SONS"));
}

}  // namespace
}  // namespace ws
