// The laser spray step's paint box on a small catalogue: where the paints sit, which one is
// chosen as the box opens (never one that costs), and the unlocks judged at the laser level.
#include <gtest/gtest.h>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/unlock_rules.h"
#include "core/locale/localize_manager.h"
#include "core/locale/texts.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "laser/spray/wood_laser_spray_ui_view.h"
#include "tests/woodturning/panels/panel_fixture.h"

namespace ws {
namespace {

struct LaserSprayBoxTest : PanelFixture {
    // The screen as the step shows it: enabling it builds the box.
    WoodLaserSprayUIView& Open() {
        LaserSprayScreen screen = MakeWoodLaserSprayScreen(world, nullptr);
        screen.view->Show();
        Frame();
        return *screen.view;
    }
    static ButtonSelectColor* Find(const WoodLaserSprayUIView& view, const std::string& id) {
        for (ButtonUnlockTinted* b : view.content.buttons)
            if (b->gameObject().name() == "Color " + id) return static_cast<ButtonSelectColor*>(b);
        return nullptr;
    }
};

TEST_F(LaserSprayBoxTest, ColoursSitAboveTheGradientsThenTwoToAColumn) {
    AddGradient("g0");
    AddGradient("g1");
    for (int i = 0; i < 4; ++i) AddColor("c" + std::to_string(i), Colors::Red);
    WoodLaserSprayUIView& view = Open();
    const ItemButtonRow& row = view.content;
    EXPECT_EQ(Find(view, "g1")->rectTransform->anchoredPosition, row.CellPosition(1, 1));
    EXPECT_EQ(Find(view, "c1")->rectTransform->anchoredPosition, row.CellPosition(1, 0));
    EXPECT_EQ(Find(view, "c2")->rectTransform->anchoredPosition, row.CellPosition(2, 0));
    EXPECT_EQ(Find(view, "c3")->rectTransform->anchoredPosition, row.CellPosition(2, 1));
}

// The seventh button is where the box starts, but only a paint the player has: building the box
// and showing it again never pays coins nor asks for an advertisement.
TEST_F(LaserSprayBoxTest, TheStartPaintIsNeverBoughtNorWatchedFor) {
    struct Case {
        const char* name;
        UnlockCurrency seventh;
        const char* expected;
    };
    StartAds();
    for (Case c : {Case{"free", UnlockCurrency::None, "Color c0"}, Case{"for coins", UnlockCurrency::Cash, "Color g0"},
                   Case{"for an ad", UnlockCurrency::Ads, "Color g0"}}) {
        SCOPED_TRACE(c.name);
        catalogue->itemDataColors.clear();
        catalogue->itemDataColorGradients.clear();
        UserData::current = std::make_unique<UserData>();
        UserData::current->OverrideMoney(10000);
        for (int g = 0; g < 6; ++g) AddGradient("g" + std::to_string(g));
        AddColor("c0", Colors::Red, c.seventh, 100);
        WoodLaserSprayUIView& view = Open();
        view.Hide();
        view.Show();
        Frame();
        ASSERT_NE(view.selectedButton, nullptr);
        EXPECT_EQ(view.selectedButton->gameObject().name(), c.expected);
        EXPECT_EQ(UserData::current->money(), 10000);
        EXPECT_FALSE(Showing(AdFormat::Rewarded));
        EXPECT_TRUE(notices.empty());
        world.Destroy(view.gameObject());
        Frame();
    }
}

// A paint of a level is judged at the laser level both when the box opens and on a tap, whatever
// the lathe's level is.
TEST_F(LaserSprayBoxTest, ALevelPaintIsJudgedAtTheLaserLevelAtStartAndOnATap) {
    struct Case {
        int laserLevel;
        bool unlocked;
    };
    for (Case c : {Case{1, false}, Case{3, true}}) {
        SCOPED_TRACE("laser level " + std::to_string(c.laserLevel));
        catalogue->itemDataColors.clear();
        UserData::current = std::make_unique<UserData>();
        UserData::current->woodturningLevel = 10;
        UserData::current->woodLaserLevel = c.laserLevel;
        AddColor("c_free", Colors::Red);
        AddColor("c_level", Colors::Blue, UnlockCurrency::Level, 3);
        notices.clear();
        WoodLaserSprayUIView& view = Open();
        ButtonSelectColor* level = Find(view, "c_level");
        EXPECT_EQ(level->IsUnlocked(), c.unlocked);
        view.SelectColorButtonWithInterAds(level);
        EXPECT_EQ(view.selectedButton == level, c.unlocked);
        EXPECT_EQ(notices, c.unlocked ? std::vector<std::string>{}
                                      : std::vector<std::string>{Localized(Texts::kUnlockedOnLevel, "3")});
        world.Destroy(view.gameObject());
        Frame();
    }
}

TEST_F(LaserSprayBoxTest, ACoinPaintIsPaidOnATapAndKept) {
    AddColor("c_free", Colors::Red);
    AddColor("c_cash", Colors::Blue, UnlockCurrency::Cash, 150);
    UserData::current->OverrideMoney(200);
    WoodLaserSprayUIView& view = Open();
    ButtonSelectColor* cash = Find(view, "c_cash");
    ASSERT_FALSE(cash->IsUnlocked());
    view.SelectColorButtonWithInterAds(cash);
    EXPECT_TRUE(cash->IsUnlocked());
    EXPECT_EQ(view.selectedButton, cash);
    EXPECT_EQ(UserData::current->money(), 50);
    const auto& ids = UserData::current->unlockedColorIds;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "c_cash"), 1);
}

}  // namespace
}  // namespace ws
