/*
 * Checks how the three option switches are stored and how SerializeEventHandler loads the profile
 * and saves it on pause and quit. SettingsTest works on the switches alone; SaveHandlerTest adds a
 * world that hosts the handler and delivers the events. What was saved is read through a second
 * Preferences on the same folder, so values that were set but not flushed don't count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/profile/option_setting.h"
#include "core/profile/serialize_event_handler.h"
#include "engine/device/haptics.h"
#include "engine/world.h"
#include "tests/core/profile/profile_fixture.h"

namespace ws {
namespace {

struct SettingsTest : ProfileFixture {
    // The switches are static and outlive the test, so they are turned back on for whichever test
    // runs next.
    ~SettingsTest() override {
        OptionSetting::musicEnabled = OptionSetting::soundEnabled = OptionSetting::vibrateEnabled = true;
    }
};

TEST_F(SettingsTest, OnlyAStoredOneSwitchesOn) {
    struct Case {
        const char* what;
        bool stored;
        int value;
        bool on;
    };
    for (Case c : {Case{"never set", false, 0, true}, Case{"1", true, 1, true}, Case{"0", true, 0, false},
                   Case{"2", true, 2, false}, Case{"-1", true, -1, false}}) {
        SCOPED_TRACE(c.what);
        prefs->DeleteAll();
        if (c.stored) {
            // The three switches get the same value, so one expected result serves them all.
            prefs->SetInt("music", c.value);
            prefs->SetInt("sound", c.value);
            prefs->SetInt("vibrate", c.value);
        }
        OptionSetting::Initialize();
        EXPECT_EQ(OptionSetting::musicEnabled, c.on);
        EXPECT_EQ(OptionSetting::soundEnabled, c.on);
        EXPECT_EQ(OptionSetting::vibrateEnabled, c.on);
    }
}

TEST_F(SettingsTest, SwitchesAreSavedApart) {
    OptionSetting::musicEnabled = false;
    OptionSetting::soundEnabled = true;
    OptionSetting::vibrateEnabled = false;
    OptionSetting::Save();
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(prefs->GetInt("music", -1), 0);
    EXPECT_EQ(prefs->GetInt("sound", -1), 1);
    EXPECT_EQ(prefs->GetInt("vibrate", -1), 0);
    // Turns everything on first, so that music and vibrate can only be off again if Initialize
    // read them back.
    OptionSetting::musicEnabled = OptionSetting::soundEnabled = OptionSetting::vibrateEnabled = true;
    OptionSetting::Initialize();
    EXPECT_FALSE(OptionSetting::musicEnabled);
    EXPECT_TRUE(OptionSetting::soundEnabled);
    EXPECT_FALSE(OptionSetting::vibrateEnabled);
}

// The world is destroyed before the base fixtures clean up, so the handler is gone by the time the
// profile is unloaded.
struct SaveHandlerTest : SettingsTest {
    ManualClock clock;
    World world{&clock};

    SerializeEventHandler& MakeHandler() {
        return world.CreateGameObject("SerializeEventHandler").AddComponent<SerializeEventHandler>();
    }
    // Returns the money in the profile on disk, or -1 when there is no profile or it has no such
    // field.
    int StoredMoney() {
        Preferences onDisk(folder.path);
        if (!onDisk.HasKey("user_data")) return -1;
        return nlohmann::json::parse(onDisk.GetString("user_data")).value("money", -1);
    }
};

TEST_F(SaveHandlerTest, LoadsTheProfileWhenCreated) {
    SerializeEventHandler& handler = MakeHandler();
    ASSERT_TRUE(UserData::IsLoaded());
    EXPECT_EQ(handler.userData, UserData::current.get());
    EXPECT_FALSE(handler.saveData);
    EXPECT_EQ(StoredMoney(), -1) << "loading writes nothing";
}

TEST_F(SaveHandlerTest, KeepsAProfileLoadedBeforeIt) {
    UserData::Load(false);
    // This amount is never saved, so a second load by the handler would lose it.
    UserData::current->OverrideMoney(77);
    SerializeEventHandler& handler = MakeHandler();
    EXPECT_EQ(handler.userData->money(), 77);
    EXPECT_EQ(UserData::current->sessionCount, 1);
}

TEST_F(SaveHandlerTest, PauseAndQuitWriteProfileAndSwitches) {
    struct Case {
        const char* what;
        void (*event)(World&);
        bool saves;
    };
    for (Case c : {Case{"pause", [](World& w) { w.NotifyPause(true); }, true},
                   Case{"resume", [](World& w) { w.NotifyPause(false); }, false},
                   Case{"quit", [](World& w) { w.NotifyQuit(); }, true}}) {
        SCOPED_TRACE(c.what);
        SerializeEventHandler& handler = MakeHandler();
        UserData::current->OverrideMoney(1234);
        OptionSetting::musicEnabled = false;
        c.event(world);
        EXPECT_EQ(handler.saveData, c.saves);
        // On resume nothing has been written, so StoredMoney gives -1 and both sides are false.
        EXPECT_EQ(StoredMoney() == 1234, c.saves);
        EXPECT_EQ(Preferences(folder.path).GetInt("music", -1), c.saves ? 0 : -1);
        // The handler goes first because it points at the profile that Restart unloads. The store
        // is then emptied and flushed; otherwise the resume case would find the 1234 saved by the
        // pause case before it.
        world.DestroyImmediate(handler.gameObject());
        Restart();
        prefs->DeleteAll();
        prefs->Save();
    }
}

TEST_F(SaveHandlerTest, PauseStopsARunningBuzzButMakesNoMotor) {
    MakeHandler();
    world.NotifyPause(true);
    // TryGet looks without creating, whereas the Get below makes the motor.
    EXPECT_EQ(world.TryGet<Haptics>(), nullptr);

    Haptics& haptics = world.Get<Haptics>();
    haptics.Vibrate(500);
    // The clock isn't advanced from here on, so the buzz can't simply run out before the pause
    // stops it.
    ASSERT_TRUE(haptics.active());
    world.NotifyPause(true);
    EXPECT_FALSE(haptics.active());
}

TEST_F(SaveHandlerTest, SurvivesSceneLoads) {
    world.RegisterScene("menu", [](World&) {});
    SerializeEventHandler& handler = MakeHandler();
    world.LoadScene("menu");
    clock.Advance(0.02);
    world.Tick();
    // The menu scene creates nothing, and comparing addresses shows it is the same handler, not a
    // new one.
    EXPECT_EQ(world.FindObjectOfType<SerializeEventHandler>(), &handler);
}

}  // namespace
}  // namespace ws
