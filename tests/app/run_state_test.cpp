/*
 * Checks that run-wide values belong to the current Context, whether they are plain statics, a
 * scene singleton or an owned profile. Each row of a table pairs a setter with a probe, and one
 * loop takes every row through the same steps: a new context where the probe is false, the setter,
 * a nested context where it is false again, then the outer one where it is still true.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "core/shared_popup_manager.h"
#include "engine/context.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "screens/rate_popup.h"
#include "services/remote_config_manager.h"
#include "woodturning/chisel/chisel.h"

namespace ws {
namespace {

// What one run sets is the run's own: a fresh context starts from the defaults, and the run it
// stood in for finds its values as it left them.
TEST(RunState, AFreshContextStartsFromTheDefaultsAndLeavesTheOuterRunAlone) {
    World world;
    RatePopup popup;
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> isSet;
    };
    // A probe reads false at the default: volume defaults to 0.75 and the remote variable to 1, so
    // 0.1 and 9 count as set.
    const Case cases[] = {
        {"popup slot", [&] { SharedPopupManager::ratePopup = &popup; },
         [&] { return SharedPopupManager::ratePopup == &popup; }},
        {"chisel volume", [] { Chisel::maxSoundVolume = 0.1f; },
         [] { return Chisel::maxSoundVolume != 0.75f; }},
        {"remote variable", [] { RemoteConfigManager::Values().minLevelShowAd.Value = 9; },
         [] { return RemoteConfigManager::Values().minLevelShowAd.Value != 1; }},
        {"touch gate", [] { TouchUtility::SetEnabled(false); }, [] { return !TouchUtility::Enabled(); }},
        {"scene singleton", [&] { ItemDataCollectionProxy::Instance(world); },
         [] { return ItemDataCollectionProxy::instance() != nullptr; }},
        {"profile", [] { UserData::current = std::make_unique<UserData>(); },
         [] { return static_cast<bool>(UserData::current); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Context run;
        ASSERT_FALSE(c.isSet());
        c.set();
        ASSERT_TRUE(c.isSet());
        {
            // Current until this block ends; its destruction makes `run` current again.
            Context next;
            EXPECT_FALSE(c.isSet());
        }
        EXPECT_TRUE(c.isSet());
    }
}

}  // namespace
}  // namespace ws
