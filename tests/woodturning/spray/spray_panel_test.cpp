/*
 * Checks the spray step's paint box: where swatches land in the grid, which paint is in hand at
 * the start, how locked paints are paid for, and how bought colours return. The panel tests fill
 * the catalogue and profile first and build the box afterwards, because its swatches come from
 * those two. Swatches are then looked up by object name, and taps are made by calling the view
 * directly. Money, notices and the ad service belong to the fixture, so what one box changes is
 * still there for the next box in the same test.
 */
#include <gtest/gtest.h>

#include "core/catalogue/button_unlock_base.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/steps/bought_colors.h"
#include "screens/steps/item_button_row.h"
#include "tests/woodturning/panels/panel_fixture.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

namespace {

struct SprayPanelTest : PanelFixture {
    // The row has to be in content before Initialize runs, since that call puts the swatches into
    // it. The narrower widths passed by some tests change the window, not the cells.
    WoodturningSprayUIView& Build(float width = 800) {
        ItemButtonRow row =
            MakeItemButtonRow(world, &canvas->transform(), "Color Row", Vector2(0), width, 2, 120);
        auto& view = row.scroll->gameObject().AddComponent<WoodturningSprayUIView>();
        view.content = row;
        view.Initialize();
        return view;
    }
    // The id must belong to a swatch that exists, as the lookup result is dereferenced unchecked.
    static Vector2 At(const WoodturningSprayUIView& view, const std::string& id) {
        return view.FindButton("Color " + id)->rectTransform->anchoredPosition;
    }
};

// A colour whose index is below the gradient count sits in row 0 of that column, above a gradient.
// Later ones fill both rows: colour 6 with 3 gradients is 3 past them, so its column is 3 + 3 / 2
// = 4 and its row 3 % 2 = 1. With no gradients the pairs start at column 0.
TEST(SprayGrid, ColoursTakeTheGradientColumnsThenGoTwoToAColumn) {
    struct Case {
        int color, gradients;
        Vector2Int cell;
    };
    for (Case c : {Case{0, 3, {0, 0}}, Case{2, 3, {2, 0}}, Case{3, 3, {3, 0}}, Case{4, 3, {3, 1}},
                   Case{5, 3, {4, 0}}, Case{6, 3, {4, 1}}, Case{0, 0, {0, 0}}, Case{1, 0, {0, 1}}}) {
        SCOPED_TRACE("colour " + std::to_string(c.color) + " of " + std::to_string(c.gradients));
        EXPECT_EQ(WoodturningSprayUIView::ColorCell(c.color, c.gradients), c.cell);
    }
}

TEST_F(SprayPanelTest, MoreColoursThanGradientsFillTwoRowsAfterTheGradientColumns) {
    AddGradient("g0");
    AddGradient("g1");
    for (int i = 0; i < 5; ++i) AddColor("c" + std::to_string(i), Colors::Red);
    WoodturningSprayUIView& view = Build(300);
    const ItemButtonRow& row = view.content;
    EXPECT_EQ(At(view, "g1"), row.CellPosition(1, 1));
    EXPECT_EQ(At(view, "c1"), row.CellPosition(1, 0));
    EXPECT_EQ(At(view, "c2"), row.CellPosition(2, 0));
    EXPECT_EQ(At(view, "c3"), row.CellPosition(2, 1));
    EXPECT_EQ(At(view, "c4"), row.CellPosition(3, 0));
    // Anchored y grows upward, so row 0 has the larger y.
    EXPECT_GT(At(view, "c0").y, At(view, "g0").y) << "colours above, gradients below";
    // Two gradient columns, one full column for c2 and c3, and one begun by c4 make four columns
    // with three gaps between them.
    EXPECT_FLOAT_EQ(row.content->sizeDelta.x, 2 * row.paddingLeft + row.cellSize * 4 + row.spacing * 3);
}

// One colour needs a single column but nine gradients need nine, so a strip sized from the colours
// alone would cut off the last gradients.
TEST_F(SprayPanelTest, FewerColoursThanGradientsLeaveEveryGradientInTheScrolledStrip) {
    for (int i = 0; i < 9; ++i) AddGradient("g" + std::to_string(i));
    AddColor("c0", Colors::Red);
    WoodturningSprayUIView& view = Build();
    const ItemButtonRow& row = view.content;
    EXPECT_EQ(At(view, "g8"), row.CellPosition(8, 1));
    // A swatch's anchored position is the middle of its cell, hence the half cell to reach its
    // edge.
    const float rightEdge = At(view, "g8").x + row.cellSize / 2;
    EXPECT_LE(rightEdge + row.paddingLeft, row.content->sizeDelta.x + 1e-3f);
    EXPECT_GT(row.content->sizeDelta.x, 800) << "wider than its window, so it scrolls";
}

TEST_F(SprayPanelTest, StartChoosesTheSeventhButtonOnlyWhenItIsThereAndFree) {
    struct Case {
        const char* name;
        int freeColors;
        UnlockCurrency seventh;
        const char* expected;
    };
    // Three gradients (the first locked) before the colours: the seventh button is colour c3.
    for (Case c : {Case{"free seventh", 5, UnlockCurrency::None, "Color c3"},
                   Case{"locked seventh", 5, UnlockCurrency::Cash, "Color g1"},
                   Case{"only five buttons", 2, UnlockCurrency::None, "Color g1"}}) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty catalogue and a new profile, otherwise the swatches of
        // the previous case would shift which one is seventh.
        catalogue->itemDataColors.clear();
        catalogue->itemDataColorGradients.clear();
        UserData::current = std::make_unique<UserData>();
        // Enough for the 100 coin colour many times over, so an unchanged balance shows that a
        // locked seventh is passed over and not bought.
        UserData::current->OverrideMoney(10000);
        // With the first gradient locked, the fallback has to be the first free button, g1, and
        // not simply the first button.
        AddGradient("g0", UnlockCurrency::Ads);
        AddGradient("g1");
        AddGradient("g2");
        for (int i = 0; i < c.freeColors; ++i)
            AddColor("c" + std::to_string(i), Colors::Red, i == 3 ? c.seventh : UnlockCurrency::None, 100);
        WoodturningSprayUIView& view = Build();
        ASSERT_NE(view.selectedButton, nullptr);
        EXPECT_EQ(view.selectedButton->gameObject().name(), c.expected);
        EXPECT_TRUE(view.selectedButton->IsUnlocked());
        EXPECT_EQ(UserData::current->money(), 10000) << "building the box buys nothing";
        EXPECT_TRUE(notices.empty());
        world.Destroy(view.gameObject());
        Frame();
    }
}

TEST_F(SprayPanelTest, ACashGradientIsPaidForKeptAndStillOwnedByTheNextBox) {
    AddGradient("g0");
    AddGradient("g_cash", UnlockCurrency::Cash, 300);
    AddColor("c0", Colors::Red);
    struct Case {
        int money;
        bool unlocks;
    };
    // One coin short comes first, then the exact price. The order matters: a purchase stays in the
    // profile, so after it the next box would show the gradient already unlocked.
    for (Case c : {Case{299, false}, Case{300, true}}) {
        SCOPED_TRACE("coins " + std::to_string(c.money));
        UserData::current->OverrideMoney(c.money);
        notices.clear();
        WoodturningSprayUIView& view = Build();
        ButtonSelectColor* before = view.selectedButton;
        ButtonSelectColor* cash = view.FindButton("Color g_cash");
        ASSERT_FALSE(cash->IsUnlocked());
        EXPECT_NE(cash->tag(), nullptr);
        view.SelectColorButtonWithInterAds(cash);
        EXPECT_EQ(cash->IsUnlocked(), c.unlocks);
        EXPECT_EQ(view.selectedButton, c.unlocks ? cash : before) << "a locked tap keeps the paint";
        EXPECT_EQ(UserData::current->money(), c.unlocks ? 0 : c.money);
        if (!c.unlocks) {
            EXPECT_EQ(notices, std::vector<std::string>{"NOT ENOUGH COINS"});
        }
        world.Destroy(view.gameObject());
        Frame();
    }
    // A third box has only the profile to learn the purchase from, and the id must be stored there
    // once.
    WoodturningSprayUIView& next = Build();
    EXPECT_TRUE(next.FindButton("Color g_cash")->IsUnlocked());
    const auto& ids = UserData::current->unlockedGradientIds;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "g_cash"), 1);
}

TEST_F(SprayPanelTest, AnAdvertisementPaintUnlocksOnlyWhenTheAdPaysOut) {
    StartAds();
    AddGradient("g0");
    AddColor("c_ad", Colors::Red, UnlockCurrency::Ads);
    WoodturningSprayUIView& view = Build();
    ButtonSelectColor* first = view.selectedButton;
    ButtonSelectColor* locked = view.FindButton("Color c_ad");
    // The skipped ad goes first because it leaves the swatch locked, so the same swatch can be
    // tried again.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "watched" : "skipped");
        view.SelectColorButtonWithInterAds(locked);
        ASSERT_TRUE(Showing(AdFormat::Rewarded));
        EXPECT_EQ(ads->rewarded.placement, "unlock_color");
        FinishAd(AdFormat::Rewarded, earned);
        EXPECT_EQ(locked->IsUnlocked(), earned);
        EXPECT_EQ(view.selectedButton, earned ? locked : first);
        // The second pass needs another rewarded ad ready to show.
        ads->LoadRewardAd();
        Frame();
    }
}

TEST_F(SprayPanelTest, FromTheThresholdLevelANewPaintWaitsForTheInterstitialAndTheSameOneDoesNot) {
    StartAds();
    UserData::current->woodturningLevel = 5;
    AddGradient("g0");
    AddColor("c0", Colors::Red);
    WoodturningSprayUIView& view = Build();
    ButtonSelectColor* chosen = view.selectedButton;
    view.SelectColorButtonWithInterAds(chosen);
    EXPECT_FALSE(Showing(AdFormat::Interstitial)) << "the paint already in hand";
    // Either swatch may be the starting choice, so the test takes whichever one is not in hand.
    ButtonSelectColor* other =
        view.FindButton(chosen->gameObject().name() == "Color c0" ? "Color g0" : "Color c0");
    view.SelectColorButtonWithInterAds(other);
    ASSERT_TRUE(Showing(AdFormat::Interstitial));
    EXPECT_EQ(ads->interstitial.placement, "select_color");
    EXPECT_EQ(view.selectedButton, chosen);
    // Unlike a rewarded ad, an interstitial that reports nothing earned still lets the choice
    // through once it closes.
    FinishAd(AdFormat::Interstitial, false);
    EXPECT_EQ(view.selectedButton, other);
}

TEST_F(SprayPanelTest, BoughtColoursComeBackFromTheProfileEachOnce) {
    auto palette = Item<ItemDataColorPalette>("palette_sea", UnlockCurrency::Cash, 1500);
    palette->colors = {Colors::Blue, Colors::Green};
    catalogue->itemDataColorPalettes.push_back(palette);
    AddColor("c0", Colors::Red);
    // A palette id expands into one swatch per colour, numbered from 0, while six hex digits stand
    // for a single colour. Repeats and unknown ids add nothing: c0, two from the palette and
    // FF8800 make 4.
    UserData::current->unlockedColorIds = {"palette_sea", "FF8800", "palette_sea", "FF8800", "nonsense"};
    WoodturningSprayUIView& view = Build();
    EXPECT_NE(view.FindButton("Color palette_sea_0"), nullptr);
    EXPECT_NE(view.FindButton("Color palette_sea_1"), nullptr);
    EXPECT_NE(view.FindButton("Color FF8800"), nullptr);
    EXPECT_EQ(view.content.buttons.size(), 4u);
    // Adding an id that is already in the row returns the existing swatch; the differing colour
    // argument does not create another.
    EXPECT_EQ(view.AddBoughtColor("FF8800", Colors::Red), view.FindButton("Color FF8800"));
    EXPECT_EQ(view.content.buttons.size(), 4u);
}

TEST(BoughtColorHex, RoundTripsAndRefusesWhatIsNotSixUpperCaseDigits) {
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex; cutting off the fraction would
    // give 7F.
    EXPECT_EQ(BoughtColors::Hex(Color(1, 0.5f, 0, 1)), "FF8000");
    Color c;
    ASSERT_TRUE(BoughtColors::ParseHex("FF8000", c));
    EXPECT_EQ(BoughtColors::Hex(c), "FF8000");
    // Lower case, five digits, seven digits, a letter beyond F, and an ordinary catalogue id.
    for (const char* bad : {"ff8000", "FF800", "FF80000", "GG0000", "color_red"})
        EXPECT_FALSE(BoughtColors::ParseHex(bad, c)) << bad;
}

TEST_F(SprayPanelTest, TheShopsPlusTakesTheNextFreeCellAndMovesOnAsColoursAreBought) {
    AddGradient("g0");
    AddGradient("g1");
    AddColor("c0", Colors::Red);
    AddColor("c1", Colors::Blue);
    AddColor("c2", Colors::Green);
    // Built by hand because onMoreColors is set before Initialize here, and Build leaves no room
    // for that.
    ItemButtonRow row = MakeItemButtonRow(world, &canvas->transform(), "Color Row", Vector2(0), 300, 2, 120);
    auto& view = row.scroll->gameObject().AddComponent<WoodturningSprayUIView>();
    view.content = row;
    int opened = 0;
    view.onMoreColors = [&opened] { ++opened; };
    view.Initialize();
    ASSERT_NE(view.moreButton, nullptr);
    // The plus is placed like the colour after the last: index 3 with two gradients gives column
    // 2, row 1. The bought colour then takes that cell and index 4 moves the plus to column 3, row
    // 0.
    EXPECT_EQ(view.moreButton->anchoredPosition, view.content.CellPosition(2, 1)) << "under c2";
    EXPECT_EQ(view.content.buttons.size(), 5u) << "the plus is not a paint";

    view.AddBoughtColor("00FF00", Colors::Green);
    EXPECT_EQ(view.moreButton->anchoredPosition, view.content.CellPosition(3, 0));
    // 60 is half of the 120 cell, so the strip reaches at least the right edge of the plus.
    EXPECT_GE(view.content.content->sizeDelta.x, view.content.CellPosition(3, 0).x + 60) << "scrolls to it";
    view.OnColorPickerUnlock();
    EXPECT_EQ(view.selectedButton, view.FindButton("Color 00FF00")) << "the picked colour, not the plus";

    view.moreButton->gameObject().GetComponent<Button>()->onClick();
    EXPECT_EQ(opened, 1);
}

}  // namespace

}  // namespace ws
