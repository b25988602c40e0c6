#pragma once
// A portrait world on a manual clock with a fresh profile and settings, for the menu screens:
// time is fed in short frames, and buttons are tapped by name at their centre like a finger would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/profile/option_setting.h"
#include "core/profile/profile_storage.h"
#include "core/profile/user_data.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {

struct ScreenFixture : UIFixture {
    TempFolder folder;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(folder.path);

    ScreenFixture() {
        ProfileStorage::Use(prefs.get());
        UserData::Unload();
        UserData::Load(false);
        OptionSetting::Initialize();
    }
    ~ScreenFixture() override {
        UserData::Unload();
        ProfileStorage::Use(nullptr);
    }

    UserData& profile() { return *UserData::current; }

    void RunFor(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }

    // The active button of that name, or null.
    Button* FindButton(const std::string& name) {
        GameObject* go = world.Find(name);
        return go ? go->GetComponent<Button>() : nullptr;
    }
    // Centre of the named object in drawable pixels.
    Vector2 CentreOf(const std::string& name) {
        GameObject* go = world.Find(name);
        EXPECT_TRUE(go) << name;
        if (!go) return Vector2(-1);
        auto corners = RectTransform::Of(*go).GetWorldCorners();
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    // Taps where the named object is; false when no active object has the name.
    bool TapOn(const std::string& name) {
        if (!world.Find(name)) return false;
        Tap(CentreOf(name));
        return true;
    }
};

}  // namespace ws
