/*
 * Checks the popup with four offer cards: what each card draws, what a tap reports and which ads a
 * close asks for. The fixture fills the cards before showing the view, and ties the ads manager's
 * level to the test profile, so changing the profile changes the ad decision. Ads are judged by
 * their request lines in the log, not by anything shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/woodturning_offer_view.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// Each call makes a new object, so two vases are separate patterns even under the same name.
std::shared_ptr<const PatternConstructor> Vase(const char* name) {
    return std::make_shared<const PatternConstructor>(
        PatternConstructor{name, {{0, 0.6f}, {0.5f, 0.9f}, {1.2f, 0.4f}, {1.6f, 0.5f}, {2, 0.3f}}});
}

struct WoodturningOfferViewTest : ScreenFixture {
    WoodturningOfferView* view = nullptr;
    void SetUp() override {
        // Without this hook the ads manager knows no level. It reads the profile at each call, so
        // a level set later in a test counts.
        AdsManager::Instance(world).hooks.woodturningLevel = [] {
            return UserData::current->woodturningLevel;
        };
        view = &MakeWoodturningOfferView(world, nullptr);
        // Prices come out as 150, 151, 152 and 500, so a card showing its neighbour's price is
        // noticed.
        for (int i = 0; i < 4; ++i) view->SetOfferData(i, OfferData{i == 3 ? 500 : 150 + i, i, Vase("vase")});
        view->Show();
        RunFor(0.5);
    }
};

// Runs on the plain ScreenFixture because the other one has already shown its view, and the moment
// before the first Show is what matters here.
TEST_F(ScreenFixture, OfferPicturesAreDrawnWhenTheCardsAreFirstSeen) {
    WoodturningOfferView& view = MakeWoodturningOfferView(world, nullptr);
    view.SetOfferData(0, OfferData{150, 0, Vase("vase")});
    EXPECT_FALSE(view.offerDatas[0]->imageShape1->sprite) << "nothing is drawn while the game starts";
    view.Show();
    EXPECT_TRUE(view.offerDatas[0]->imageShape1->sprite);
    EXPECT_EQ(view.offerDatas[0]->textPrice->text, "150");
}

TEST_F(WoodturningOfferViewTest, CardsShowTheirPieceAndRewardAndReportTheTap) {
    EXPECT_EQ(view->offerDatas[1]->textPrice->text, "151");
    EXPECT_EQ(view->offerDatas[3]->textPrice->text, "500");
    ASSERT_TRUE(view->offerDatas[0]->imageShape1->sprite);
    // Both images of a card share one picture instead of drawing it twice.
    EXPECT_EQ(view->offerDatas[0]->imageShape1->sprite, view->offerDatas[0]->imageShape2->sprite);

    // The same pattern keeps its picture; a new one gets its own.
    auto before = view->offerDatas[2]->imageShape1->sprite;
    view->SetOfferData(2, OfferData{170, 2, Vase("other")});
    EXPECT_NE(view->offerDatas[2]->imageShape1->sprite, before);
    EXPECT_EQ(view->offerDatas[2]->textPrice->text, "170");
    // A null pattern is allowed: the image is switched off instead.
    view->SetOfferData(1, OfferData{151, 1, nullptr});
    EXPECT_FALSE(view->offerDatas[1]->imageShape1->gameObject().activeSelf())
        << "no blank block for a missing piece";

    std::vector<int> chosen;
    view->OnSelectOffer = [&](int i) { chosen.push_back(i); };
    // Tapped out of order, so a count of taps could not pass for the card's index.
    for (int i : {3, 0}) ASSERT_TRUE(TapOn("Button Offer " + std::to_string(i)));
    EXPECT_EQ(chosen, (std::vector<int>{3, 0}));
}

// There are four cards: asking for another is a wiring fault.
TEST_F(WoodturningOfferViewTest, ABadCardIndexIsAWiringFault) {
    // 4 is one past the last card. In builds with NDEBUG, EXPECT_DEBUG_DEATH just runs the
    // statement and expects no death.
    EXPECT_DEBUG_DEATH(view->SetOfferData(4, OfferData{100, 4, Vase("vase")}), "there is no offer card 4");
    EXPECT_DEBUG_DEATH(view->SetOfferData(-1, OfferData{100, -1, Vase("vase")}), "there is no offer card -1");
}

TEST_F(WoodturningOfferViewTest, ClosingFollowsTheLevelAndTheBannerSwitch) {
    struct Case {
        const char* what;
        int woodturningLevel;
        bool showCollapsibleOnHide;
        int interstitials, banners;
    };
    // Both thresholds are 1, so level 0 is below and level 3 above. The early player still gets
    // the banner, so on this path it does not wait for the level, and with the banner switched off
    // even the later player gets no interstitial.
    const Case cases[] = {
        {"early player", 0, true, 0, 1},
        {"early player, a level starts", 0, false, 0, 0},
        {"later player", 3, true, 1, 1},
        {"later player, a level starts", 3, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile().woodturningLevel = c.woodturningLevel;
        RemoteConfigManager::Values().levelShowInterOnClosePopup.Value = 1;
        RemoteConfigManager::Values().levelShowCollapsibleOnInterFailed.Value = 1;
        view->Show();
        RunFor(0.5);
        view->showCollapsibleOnHide = c.showCollapsibleOnHide;
        LogCapture log;
        if (c.showCollapsibleOnHide)
            ASSERT_TRUE(TapOn("Button Close Offer"));
        else
            view->Hide();
        EXPECT_FALSE(view->IsShowing());
        EXPECT_TRUE(view->showCollapsibleOnHide) << "back on for the next close";
        EXPECT_EQ(log.CountStartingWith("Interstitial \"close_offer\""), c.interstitials);
        EXPECT_EQ(log.CountStartingWith("Collapsible banner \"close_offer\""), c.banners);
    }
}

}  // namespace
}  // namespace ws
