// The laser cut's screen: finishing and resetting wait for their interstitial, and a tap while it
// shows does nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "laser/wood_laser_cut_view.h"
#include "services/ads_manager.h"
#include "tests/laser/laser_level_fixture.h"
#include "tests/services/scripted_ad_network.h"

namespace ws {
namespace {

// Checks that finishing and resetting the cut run their callback only after the interstitial
// closes, and just once. SetUp gives the ads manager two scripted networks, then runs 27 simulated
// seconds so that interstitials may show. A test taps through the view, finds the advertisement in
// the mediation network's shown slot and ends it with CloseInterstitial.
struct WoodLaserCutViewTest : LaserLevelFixture {
    AdsManager& ads = AdsManager::Instance(world);
    ScriptedAdNetwork* mediation = nullptr;

    void SetUp() override {
        auto chain = std::make_unique<ScriptedAdNetwork>("chain", world.time());
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        // Ownership moves to the ads manager below, so a plain pointer is kept for scripting the
        // network.
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads.SetNetworks(std::move(chain), std::move(m));
        ads.Initialize();
        ads.LoadInterAd();
        for (int i = 0; i < 27 * 20; ++i) Frame(0.05);  // past the start-up lock on interstitials
    }
    bool InterstitialShowing() const {
        return mediation->shown[static_cast<int>(AdFormat::Interstitial)].has_value();
    }
    void CloseInterstitial() {
        mediation->Open(AdFormat::Interstitial);
        mediation->Shown(AdFormat::Interstitial).onClosed();
        // Empties the slot, or InterstitialShowing would still be true in the next case without a
        // new advertisement.
        mediation->shown[static_cast<int>(AdFormat::Interstitial)].reset();
    }
};

TEST_F(WoodLaserCutViewTest, FinishAndResetWaitForTheirInterstitialAndIgnoreTapsMeanwhile) {
    struct Case {
        const char* placement;
        bool finish;
    };
    for (Case c : {Case{"woodlaser_cut_reset", false}, Case{"woodlaser_cut_done", true}}) {
        SCOPED_TRACE(c.placement);
        if (!cut) {
            Start();
            PlayIntro();
        }
        WoodLaserCutView& view = *cut->cutView;
        auto tap = [&view, &c] { c.finish ? view.Finish() : view.ResetState(); };
        int finishes = 0, resets = 0;
        // Set anew in each case, because the lambdas capture counters that live for one pass of
        // the loop.
        cut->cutView->OnFinish = [&] { ++finishes; };
        cut->cutView->OnReset = [&] { ++resets; };
        tap();
        ASSERT_TRUE(InterstitialShowing());
        EXPECT_EQ(ads.interstitial.placement, c.placement);
        tap();  // tapped again while the advertisement shows
        // Finish is also tried while a reset is pending, so one button can't slip past the other's
        // wait.
        cut->cutView->Finish();
        EXPECT_EQ(finishes + resets, 0);
        CloseInterstitial();
        EXPECT_EQ(finishes + resets, 1);
        EXPECT_FALSE(cut->cutView->adPending());
        for (int i = 0; i < 30 * 20; ++i) Frame(0.05);  // past the lock after an interstitial
    }
}

}  // namespace
}  // namespace ws
