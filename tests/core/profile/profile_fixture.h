#pragma once
// A profile on its own preferences file in a fresh folder, with the calendar under the test's
// control. Restart() is the process ending and starting again: the store is reopened from disk and
// the profile forgotten, so only what was flushed survives.
#include <gtest/gtest.h>

#include <memory>

#include "core/profile/profile_storage.h"
#include "core/profile/user_data.h"
#include "core/time/wall_clock.h"
#include "engine/storage/preferences.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {

struct ProfileFixture : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(folder.path);
    FixedWallClock calendar{{2026, 12, 18, 14, 30, 0}};

    ProfileFixture() {
        ProfileStorage::Use(prefs.get());
        WallClock::SetCurrent(&calendar);
        UserData::Unload();
    }
    ~ProfileFixture() override {
        UserData::Unload();
        WallClock::SetCurrent(nullptr);
        ProfileStorage::Use(nullptr);
    }

    void Restart() {
        UserData::Unload();
        prefs = std::make_unique<Preferences>(folder.path);
        ProfileStorage::Use(prefs.get());
    }
    // Puts a document where the profile is read from, as an earlier run (or a damaged one) left it.
    void Store(const std::string& document) {
        prefs->SetString(UserData::kPreferenceKey, document);
        ASSERT_TRUE(prefs->Save());
    }
    UserData& LoadProfile() {
        EXPECT_TRUE(UserData::Load(false));
        return *UserData::current;
    }
};

}  // namespace ws
