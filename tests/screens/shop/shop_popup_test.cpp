// The shop on a small catalogue made here: its tabs, its skins as a player taps them, the coin
// button against a scripted advertising network.
#include "screens/shop/shop_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/game_hooks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "screens/cash_info_view.h"
#include "screens/shop/button_get_more_coins.h"
#include "screens/shop/skin_customize_ui_view.h"
#include "screens/ui_kit.h"
#include "services/ads_manager.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// Without further arguments the item is free. For Cash the amount is the price in coins, for Level
// it is the level that opens the skin.
template <class T>
std::shared_ptr<T> Item(const std::string& id, UnlockCurrency currency = UnlockCurrency::None, int amount = 0) {
    auto item = std::make_shared<T>();
    item->id = id;
    item->currencyType = currency;
    item->amount = amount;
    return item;
}

// The first item of each kind is free and serves as the skin in use; the others cover the ways to
// unlock. Tests rely on these numbers, for instance 500 coins for log_b and level 5 for laser_c.
std::shared_ptr<ItemDataCollection> MakeCatalogue() {
    auto c = std::make_shared<ItemDataCollection>();
    c->itemDataLogs = {Item<ItemDataLog>("log_a"), Item<ItemDataLog>("log_b", UnlockCurrency::Cash, 500),
                       Item<ItemDataLog>("log_c", UnlockCurrency::Ads),
                       Item<ItemDataLog>("log_d", UnlockCurrency::Level, 3)};
    c->itemDataTables = {Item<ItemDataTable>("table_a"), Item<ItemDataTable>("table_b", UnlockCurrency::Cash, 600)};
    c->itemDataWoodBoards = {Item<ItemDataWoodBoard>("board_a"),
                             Item<ItemDataWoodBoard>("board_b", UnlockCurrency::Level, 4)};
    c->itemDataLasers = {Item<ItemDataLaser>("laser_a"), Item<ItemDataLaser>("laser_b", UnlockCurrency::Cash, 1000),
                         Item<ItemDataLaser>("laser_c", UnlockCurrency::Level, 5)};
    return c;
}

// A world with a coin counter and a shop over the small catalogue. GameUtils reaches the counter
// and the list of notices through static hooks, so a test sees a purchase in the profile, on the
// counter and in what the player is told.
struct ShopTest : ScreenFixture {
    std::shared_ptr<ItemDataCollection> catalogue = MakeCatalogue();
    CashInfoView* cash = nullptr;
    ShopPopup* shop = nullptr;
    std::vector<std::string> notices;

    void SetUp() override {
        // The same catalogue goes to the proxy and to MakeShopPopup, so both work from the same
        // item objects.
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;
        GameUtils::notificationSink = [this](const std::string& m) { notices.push_back(m); };
        Canvas& hud = UIKit::MakeCanvas(world, nullptr, "HUD", 20);
        cash = &MakeCashInfoView(world, &UIKit::MakeTopRow(world, &hud.transform(), "Top Row", 100).transform(),
                                 Vector2(500, 0));
        GameUtils::cashInfoUpdater = [this] { cash->UpdateCash(); };
        // The skins in use are set before the shop is built. Each is the free one of its kind, so
        // a tap on any other skin is a real change.
        profile().currentLogId = "log_a";
        profile().currentTableId = "table_a";
        profile().currentWoodBoardId = "board_a";
        profile().currentLaserId = "laser_a";
        shop = &MakeShopPopup(world, nullptr, *catalogue);
        Frame();
    }
    void TearDown() override {
        // Both hooks capture this fixture. Left in place, they would point at a destroyed object
        // once the test is over.
        GameUtils::notificationSink = nullptr;
        GameUtils::cashInfoUpdater = nullptr;
    }

    // ShowIndex takes the tab's own number, not its place among the tabs shown. A failed
    // ASSERT_TRUE here ends this helper, not the test that called it.
    void Open(int tab) {
        ASSERT_TRUE(shop->ShowIndex(tab));
        RunFor(0.5);
    }
    // Closes without the close button, whose tap can bring up an interstitial before the shop goes
    // away.
    void CloseNow() {
        shop->CloseInternal();
        RunFor(0.4);
        ASSERT_FALSE(shop->IsShowing());
    }
    void TapSkin(const std::string& id) {
        ASSERT_TRUE(TapOn("Button Skin " + id)) << id;
        RunFor(0.3);
    }
    // The value of a SkinKind is also the index of its view and of its tab, which is why tests
    // pass the same cast to Open. Log is 0 and Laser is 3.
    SkinCustomizeUIView& View(SkinKind kind) { return *shop->skinViews[static_cast<int>(kind)]; }
    ButtonUnlockBase& SkinButton(SkinKind kind, const std::string& id) {
        ButtonUnlockBase* b = View(kind).FindButton(id);
        EXPECT_TRUE(b) << id;
        return *b;
    }
    static bool Has(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Bought skins stay the player's: after choosing another one and coming back, the bought one is
// chosen again for nothing.
TEST_F(ShopTest, ABoughtSkinStaysUnlockedAfterSwitchingAndReopening) {
    // The two member pointers name the profile's field for the skin in use and its list of owned
    // ids for that kind. Boards are absent because the catalogue sells none for coins.
    struct Case {
        SkinKind kind;
        const char* bought;
        const char* other;
        int price;
        std::string UserData::*current;
        std::vector<std::string> UserData::*unlocked;
    };
    const Case cases[] = {
        {SkinKind::Log, "log_b", "log_a", 500, &UserData::currentLogId, &UserData::unlockedLogIds},
        {SkinKind::Table, "table_b", "table_a", 600, &UserData::currentTableId, &UserData::unlockTableIds},
        {SkinKind::Laser, "laser_b", "laser_a", 1000, &UserData::currentLaserId, &UserData::unlockedLaserIds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        // After the purchase 50 coins are left, for log_b 550 - 500. That is too little to buy the
        // skin again, so a shop that forgot the purchase could not choose it later.
        profile().OverrideMoney(c.price + 50);
        Open(static_cast<int>(c.kind));
        // A non-null tag is the price label; it must be gone once the skin is owned.
        EXPECT_NE(SkinButton(c.kind, c.bought).tag(), nullptr) << "a locked skin shows its price";
        TapSkin(c.bought);
        EXPECT_EQ(profile().money(), 50);
        EXPECT_EQ(profile().*c.current, c.bought);
        EXPECT_TRUE(Has(profile().*c.unlocked, c.bought));
        EXPECT_EQ(cash->textCash->text, "50");
        // Another skin is put in use before closing. The skin in use is usable whether owned or
        // not, so without this step the reopened shop would prove nothing about ownership.
        TapSkin(c.other);
        EXPECT_EQ(profile().*c.current, c.other);
        CloseNow();

        Open(static_cast<int>(c.kind));
        // Looked up afresh after the reopening instead of keeping the reference from before.
        ButtonUnlockBase& bought = SkinButton(c.kind, c.bought);
        EXPECT_TRUE(bought.IsUnlocked());
        EXPECT_EQ(bought.tag(), nullptr);
        TapSkin(c.bought);
        EXPECT_EQ(profile().*c.current, c.bought);
        EXPECT_EQ(profile().money(), 50) << "chosen again, not bought again";
        CloseNow();
    }
}

TEST_F(ShopTest, TooFewCoinsBuyNothing) {
    // One coin short of the 500 that log_b costs, so the boundary itself is tested.
    profile().OverrideMoney(499);
    Open(0);
    TapSkin("log_b");
    EXPECT_EQ(notices, std::vector<std::string>{"NOT ENOUGH COINS"});
    EXPECT_EQ(profile().money(), 499);
    EXPECT_EQ(profile().currentLogId, "log_a");
    EXPECT_FALSE(SkinButton(SkinKind::Log, "log_b").IsUnlocked());
}

// A skin gated by a level is judged at every open against the counter a tap on it is judged by: once
// that level is reached the skin is the player's, even if the shop was first opened before.
TEST_F(ShopTest, GatedSkinsAreJudgedAtEveryOpenByTheCounterTheTapUses) {
    // The counter is a member pointer because kinds differ: logs go by woodturningLevel, boards
    // and lasers by woodLaserLevel.
    struct Case {
        SkinKind kind;
        const char* id;
        int UserData::*counter;
        int level;
    };
    const Case cases[] = {
        {SkinKind::Log, "log_d", &UserData::woodturningLevel, 3},
        {SkinKind::WoodBoard, "board_b", &UserData::woodLaserLevel, 4},
        {SkinKind::Laser, "laser_c", &UserData::woodLaserLevel, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The list is shared by all passes and compared as a whole below, so the notice of the
        // pass before must go.
        notices.clear();
        // Held at 1, below all three gates, so a button judged by this counter would stay locked
        // at the second open and fail.
        profile().woodCarveLevel = 1;
        // One level short of the gate, for log_d level 2 against 3: the skin is locked and the tap
        // only brings the notice.
        profile().*c.counter = c.level - 1;
        Open(static_cast<int>(c.kind));
        EXPECT_FALSE(SkinButton(c.kind, c.id).IsUnlocked());
        TapSkin(c.id);
        EXPECT_EQ(notices, std::vector<std::string>{"UNLOCKED ON LEVEL " + std::to_string(c.level)});
        CloseNow();

        profile().*c.counter = c.level;  // a level cleared meanwhile
        Open(static_cast<int>(c.kind));
        // Nothing but the counter has changed since the last open, so the unlocking must come from
        // judging the button again when the shop is shown.
        EXPECT_TRUE(SkinButton(c.kind, c.id).IsUnlocked());
        EXPECT_EQ(SkinButton(c.kind, c.id).tag(), nullptr);
        TapSkin(c.id);
        EXPECT_TRUE(SkinButton(c.kind, c.id).IsSelected());
        CloseNow();
    }
}

TEST_F(ShopTest, TheSkinInUseIsAlwaysUsable) {
    // The profile changes after SetUp has built the shop, so the open has to pick it up. laser_c
    // is gated at level 5, and being in use is what unlocks it here.
    profile().currentLaserId = "laser_c";  // level-gated, level 1
    Open(3);
    ButtonUnlockBase& inUse = SkinButton(SkinKind::Laser, "laser_c");
    EXPECT_TRUE(inUse.IsUnlocked());
    EXPECT_TRUE(inUse.IsSelected());
    EXPECT_EQ(View(SkinKind::Laser).selectedButton, &inUse);
    // The selection frame has to stand on the button itself, not merely be remembered in
    // selectedButton.
    EXPECT_EQ(View(SkinKind::Laser).selectRectTransform->anchoredPosition, inUse.rectTransform->anchoredPosition);
}

// Each place shows its own tabs; Show(i) counts among those shown, and refuses what isn't there.
TEST_F(ShopTest, ShowOpensOnlyTabsThatAreShown) {
    // With tabs 2 and 3 shown, Show(0) means tab 2 and Show(1) means tab 3.
    shop->SetTabIndicesEnabled({2, 3});
    EXPECT_FALSE(shop->buttonImages[0]->gameObject().activeSelf());
    EXPECT_TRUE(shop->buttonImages[3]->gameObject().activeSelf());
    // The value 2 is one past the two tabs shown, although a tab numbered 2 exists. It would open
    // if Show took tab numbers as ShowIndex does.
    for (int bad : {2, -1}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(shop->Show(bad));
        Frame();
        EXPECT_FALSE(shop->IsShowing());
    }
    EXPECT_FALSE(shop->ShowIndex(4));
    EXPECT_FALSE(shop->IsShowing());

    ASSERT_TRUE(shop->Show(1));
    RunFor(0.5);
    // Two tabs centred round zero have opposite x positions. Had they kept their places in the
    // full row of tabs, the sum would not be zero.
    EXPECT_FLOAT_EQ(RectTransform::Of(shop->buttonImages[2]->gameObject()).anchoredPosition.x,
                    -RectTransform::Of(shop->buttonImages[3]->gameObject()).anchoredPosition.x)
        << "the two tabs stand centred";
    EXPECT_EQ(shop->selectedIndex, 3);
    EXPECT_TRUE(shop->views[3]->activeSelf());
    EXPECT_FALSE(shop->views[2]->activeSelf());
    EXPECT_EQ(shop->buttonImages[3]->color, shop->colorSelected);
    EXPECT_EQ(shop->buttonImages[2]->color, shop->colorUnselected);

    // Tab buttons are named by tab number, so this is the first of the two shown, not the third.
    ASSERT_TRUE(TapOn("Button Tab 2"));
    EXPECT_EQ(shop->selectedIndex, 2);
    EXPECT_FALSE(shop->views[3]->activeSelf()) << "the tab left is hidden";
    EXPECT_EQ(shop->buttonImages[2]->color, shop->colorSelected);
}

// While a level runs its UpdateSkin takes each choice; once taken back, choices only reach the
// profile.
TEST_F(ShopTest, AChoiceReachesTheLevelOnlyWhileTheShopHoldsIt) {
    std::vector<SkinKind> applied;
    shop->SetLevelSkins([&applied](SkinKind kind) { applied.push_back(kind); });
    EXPECT_TRUE(shop->HoldsLevelSkins());
    // Level 3 is just enough for log_d, so the tap below is a choice and not a refusal.
    profile().woodturningLevel = 3;
    Open(0);
    TapSkin("log_d");
    EXPECT_EQ(applied, std::vector<SkinKind>{SkinKind::Log});
    // An empty function takes the level's skins back. The one it replaces refers to the local
    // list, so it must not outlive this test.
    shop->SetLevelSkins({});
    EXPECT_FALSE(shop->HoldsLevelSkins());
    TapSkin("log_a");
    // Still the one entry from before, while the profile has followed the second choice.
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(profile().currentLogId, "log_a");
}

// --- closing, and the coin button, against a scripted advertising network

struct ShopAdsTest : ShopTest {
    // ShopTest with an ads manager on two scripted networks. The tests finish ads by hand through
    // mediation, a plain pointer to an object the ads manager owns.
    AdsManager* ads = nullptr;
    ScriptedAdNetwork* mediation = nullptr;

    void SetUp() override {
        ShopTest::SetUp();
        ads = &AdsManager::Instance(world);
        auto chain = std::make_unique<ScriptedAdNetwork>("chain", world.time());
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        // The pointer is taken before the move below, after which m is empty.
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        // Has to come before Initialize, since networks offered later are refused.
        ads->SetNetworks(std::move(chain), std::move(m));
        ads->Initialize();
        ads->LoadRewardAd();
        ads->LoadInterAd();
        RunFor(27, 0.05);  // past the start-up lock on interstitials
    }
    bool Showing(AdFormat format) const { return mediation->shown[static_cast<int>(format)].has_value(); }
    // Plays the ad on screen to its end: opened, rewarded if earned, closed, then half a second
    // for whatever follows. The slot is emptied last, so Showing turns false only after the
    // callbacks have run. For formats other than Rewarded, earned has no effect.
    void FinishAd(AdFormat format, bool earned) {
        mediation->Open(format);
        if (earned && format == AdFormat::Rewarded) mediation->Shown(format).onRewardEarned();
        mediation->Shown(format).onClosed();
        mediation->shown[static_cast<int>(format)].reset();
        RunFor(0.5, 0.05);
    }
};

TEST_F(ShopAdsTest, ClosingShowsAnInterstitialUnlessTheShopOpenedByItself) {
    struct Case {
        const char* how;
        bool delayed;
        bool interstitial;
    };
    const Case cases[] = {{"opened by the player", false, true}, {"opened by itself", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (c.delayed)
            shop->ShowDelayed(0, 0.5f);
        else
            shop->Show(0);
        // One second covers the half-second delay of the second case and the time the shop takes
        // to appear.
        RunFor(1);
        ASSERT_TRUE(shop->IsShowing());
        ASSERT_TRUE(TapOn("Button Close Shop"));
        TapOn("Button Close Shop");  // a double tap asks for no second ad
        RunFor(0.5);
        EXPECT_EQ(Showing(AdFormat::Interstitial), c.interstitial);
        if (c.interstitial) {
            EXPECT_TRUE(shop->IsShowing()) << "the shop waits behind the ad";
            FinishAd(AdFormat::Interstitial, false);
            // The next case expects no interstitial. With a fresh one loaded, its absence means
            // that none was asked for, not that none was ready.
            ads->LoadInterAd();
        }
        RunFor(0.5);
        EXPECT_FALSE(shop->IsShowing());
        EXPECT_FLOAT_EQ(shop->canvasGroup->alpha, 0);
    }
}

TEST_F(ShopAdsTest, ShowDelayedIsInvisibleAndUntappableUntilItsTime) {
    // Tab 1 after one second. The shop counts as showing from the first frame, though it can be
    // neither seen nor tapped.
    shop->ShowDelayed(1, 1);
    Frame();
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_FLOAT_EQ(shop->canvasGroup->alpha, 0);
    EXPECT_FALSE(shop->canvasGroup->interactable);
    // The one-second delay plus 0.6 s for the shop to appear.
    RunFor(1.6);
    EXPECT_FLOAT_EQ(shop->canvasGroup->alpha, 1);
    EXPECT_TRUE(shop->canvasGroup->interactable);
    EXPECT_EQ(shop->selectedIndex, 1);
    // The delayed opening leaves this off, in keeping with the close without an ad in the test
    // above.
    EXPECT_FALSE(shop->showInterAdsOnCloseShop);
}

// The ad pays once, through the profile's coin path; taps while the coins fly ask for no second ad;
// an ad closed early pays nothing and leaves the button as it was.
TEST_F(ShopAdsTest, MoreCoinsForAnAdArePaidOnceAndTapsWaitForTheFlight) {
    Open(0);
    auto& button = *world.Find("Button Get More Coins")->GetComponent<ButtonGetMoreCoins>();
    const int before = profile().money();

    ASSERT_TRUE(TapOn("Button Get More Coins"));
    RunFor(0.5, 0.05);
    ASSERT_TRUE(Showing(AdFormat::Rewarded));
    // The ad closes without a reward, so neither the coins nor the button may have changed.
    FinishAd(AdFormat::Rewarded, false);
    EXPECT_EQ(profile().money(), before);
    EXPECT_TRUE(button.canClick);

    // The first ad is used up; without a new one the next tap would have nothing to show.
    ads->LoadRewardAd();
    RunFor(0.5, 0.05);
    ASSERT_TRUE(TapOn("Button Get More Coins"));
    RunFor(0.5, 0.05);
    ASSERT_TRUE(Showing(AdFormat::Rewarded));
    FinishAd(AdFormat::Rewarded, true);
    EXPECT_EQ(profile().money(), before + button.amount);
    // The profile is paid already, while the button stays shut until the coins have landed.
    EXPECT_FALSE(button.canClick);
    // An ad is made ready on purpose, so that when none appears below it is the shut button that
    // refused and not an empty stock.
    ads->LoadRewardAd();
    RunFor(0.5, 0.05);
    ASSERT_TRUE(TapOn("Button Get More Coins"));
    RunFor(0.5, 0.05);
    EXPECT_FALSE(Showing(AdFormat::Rewarded)) << "a tap while the coins fly";
    RunFor(2);
    EXPECT_TRUE(button.canClick);
    // The counter on screen catches up with the profile by the end of the flight.
    EXPECT_EQ(cash->textCash->text, std::to_string(before + button.amount));
    EXPECT_EQ(profile().money(), before + button.amount);
}

}  // namespace
}  // namespace ws
