// The shop as the main menu and the levels show it: the tabs of each place, and the level's
// skins handed to it only while that level runs.
#include <gtest/gtest.h>

#include "app/flow/game_flow.h"
#include "app/menu/main_scene.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "core/level/level_handler.h"
#include "engine/ui/button.h"
#include "screens/loading_view.h"
#include "screens/shop/shop_popup.h"
#include "screens/shop/skin_customize_ui_view.h"
#include "engine/render/renderer.h"
#include "tests/screens/screen_fixture.h"
#include "woodturning/level/woodturning_skin_customization.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {
namespace {

struct ShopFlowTest : ScreenFixture {
    GameFlow* flow = nullptr;
    nlohmann::json report = nlohmann::json::object();

    void OpenMenu(const std::string& autoplay = "", const std::string& shop = "") {
        MainSceneOptions options;
        options.assetsDir = WOODSHOP_ASSETS_DIR;
        options.autoplayMode = autoplay;
        options.autoplayShop = shop;
        options.report = &report;
        options.quit = [] {};
        world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
        world.LoadScene(kMainScene);
        Frame();
        flow = world.FindObjectOfType<GameFlow>();
        ASSERT_TRUE(flow && flow->shopPopup);
        for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
    }
    bool ShopButtonShown() { return flow->buttonShop->gameObject().activeSelf(); }
    void StartLevel(const std::string& mode) {
        if (mode == "woodturning") {
            ASSERT_TRUE(TapOn("Button Woodturning"));
            RunFor(0.6);
            ASSERT_TRUE(TapOn("Button Offer 0"));
        } else {
            ASSERT_TRUE(TapOn(mode == "laser" ? "Button Laser" : "Button Carving"));
        }
        RunFor(1);
        ASSERT_TRUE(flow->levelHandler) << mode;
    }
};

TEST_F(ShopFlowTest, EachPlaceShowsItsTabsAndTheLevelsSkinsGoWithTheLevel) {
    profile().woodLaserUnlocked = true;
    profile().woodCarveUnlocked = true;
    profile().rated = true;  // no rating popup between the levels
    OpenMenu();
    ShopPopup& shop = *flow->shopPopup;
    EXPECT_EQ(shop.availableTabIndices, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(ShopButtonShown());
    EXPECT_FALSE(shop.HoldsLevelSkins());

    struct Case {
        const char* mode;
        std::vector<int> tabs;
        bool shopButton;
    };
    const Case cases[] = {
        {"woodturning", {0, 1}, true},
        {"laser", {2, 3}, true},
        {"carving", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        StartLevel(c.mode);
        EXPECT_EQ(ShopButtonShown(), c.shopButton);
        if (c.shopButton) {
            EXPECT_EQ(shop.availableTabIndices, c.tabs);
            EXPECT_TRUE(shop.HoldsLevelSkins());
        }
        flow->levelHandler->NextLevel(0);
        RunFor(0.5);
        ASSERT_FALSE(flow->levelHandler);
        EXPECT_FALSE(shop.HoldsLevelSkins()) << "the shop still reaches into a cleared level";
        EXPECT_EQ(shop.availableTabIndices, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_TRUE(ShopButtonShown());
    }

    // A choice in the menu afterwards only goes to the profile.
    ASSERT_TRUE(TapOn("Button Shop"));
    RunFor(0.6);
    ASSERT_TRUE(shop.IsShowing());
    ASSERT_TRUE(TapOn("Button Skin log_oak"));
    RunFor(0.3);
    EXPECT_EQ(profile().currentLogId, "log_oak");
}

// A log chosen in the shop during a lathe level goes onto the log being turned.
TEST_F(ShopFlowTest, ALogChosenOnTheLatheGoesOnTheRunningLevel) {
    OpenMenu();
    StartLevel("woodturning");
    ASSERT_TRUE(TapOn("Button Shop"));
    RunFor(0.6);
    ASSERT_TRUE(flow->shopPopup->IsShowing());
    EXPECT_EQ(flow->shopPopup->selectedIndex, 0);
    auto* lathe = dynamic_cast<WoodturningLevelHandler*>(flow->levelHandler);
    ASSERT_TRUE(lathe && lathe->customization && lathe->customization->logMeshRenderer);
    WoodShapeController* wood = lathe->customization->logMeshRenderer->GetComponent<WoodShapeController>();
    ASSERT_TRUE(wood);
    EXPECT_NE(wood->skinName, "oak");
    ASSERT_TRUE(TapOn("Button Skin log_oak"));
    RunFor(0.3);
    EXPECT_EQ(profile().currentLogId, "log_oak");
    EXPECT_EQ(wood->skinName, "oak") << "the log being turned is the chosen wood";
}

// The bot buys through the shop's own buttons: the cheapest way in is the first locked skin the
// coins cover, in catalogue order (walnut at 500 of the logs, a board at 400), and the shop is closed
// again before the level.
TEST_F(ShopFlowTest, TheBotBuysTheFirstLockedSkinTheCoinsCover) {
    struct Case {
        const char* kind;
        int coins;
        const char* bought;  // empty: nothing it can afford
        std::string UserData::*current;
    };
    const Case cases[] = {
        {"log", 900, "log_walnut", &UserData::currentLogId},
        {"board", 450, "wood_board_1", &UserData::currentWoodBoardId},
        {"log", 100, "", &UserData::currentLogId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.coins));
        prefs->DeleteAll();
        UserData::Unload();
        UserData::Load(false);
        profile().OverrideMoney(c.coins);
        report = nlohmann::json::object();
        const std::string before = profile().*c.current;
        OpenMenu("woodturning", c.kind);
        for (int i = 0; i < 3000 && !report.contains("shop"); ++i) Frame();
        ASSERT_TRUE(report.contains("shop"));
        if (*c.bought) {
            EXPECT_EQ(report["shop"]["bought"], c.bought);
            EXPECT_EQ(profile().*c.current, c.bought);
            EXPECT_LT(profile().money(), c.coins);
        } else {
            EXPECT_TRUE(report["shop"].contains("stopped"));
            EXPECT_EQ(profile().*c.current, before);
            EXPECT_EQ(profile().money(), c.coins);
        }
        EXPECT_FALSE(flow->shopPopup->IsShowing());
    }
}

}  // namespace
}  // namespace ws
