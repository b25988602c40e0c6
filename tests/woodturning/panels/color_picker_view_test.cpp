/*
 * Checks that a colour picked in the popup can be bought with coins or through a rewarded
 * advertisement, and that it lands in the profile and in two button rows. The fixture sets up a
 * spray panel and a pattern panel over one small catalogue, joins both to the popup, opens it and
 * picks a colour, so a test begins with a purchase ready to make. A test then sets the coins, pays
 * through the view and reads back the profile, the row sizes and whether the popup still shows.
 */
#include "woodturning/panels/color_picker_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/catalogue/button_unlock_base.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/steps/item_button_row.h"
#include "tests/woodturning/panels/panel_fixture.h"
#include "woodturning/panels/color_picker.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

namespace {

// A colour with whole 8-bit channels, so its name in the profile is exact.
const Color kPicked(1, 0x33 / 255.0f, 0, 1);
// The id spells red, green and blue in hex: 1 gives FF, 0x33 / 255 gives 33 and 0 gives 00. Alpha
// has no place in it.
constexpr const char* kPickedId = "FF3300";

struct ColorPickerViewTest : PanelFixture {
    WoodturningSprayUIView* spray = nullptr;
    WoodturningPatternUIView* pattern = nullptr;
    ColorPickerView* view = nullptr;

    ColorPickerViewTest() {
        AddGradient("g0");
        AddColor("c0", Colors::Red);
        AddColor("c1", Colors::Blue);
        Transform* root = &canvas->transform();
        ItemButtonRow sprayRow = MakeItemButtonRow(world, root, "Spray Row", Vector2(0, -600), 800, 2, 120);
        spray = &sprayRow.scroll->gameObject().AddComponent<WoodturningSprayUIView>();
        spray->content = sprayRow;
        spray->Initialize();
        auto& patternHolder = CreateUIObject(world, "Pattern Panel", root);
        pattern = &patternHolder.AddComponent<WoodturningPatternUIView>();
        pattern->patternRow = MakeItemButtonRow(world, root, "Pattern Row", Vector2(0, -300), 800, 1, 120);
        pattern->colorRow = MakeItemButtonRow(world, root, "Pattern Colors", Vector2(0, -450), 800, 1, 120);
        pattern->Initialize();
        view = &MakeColorPickerView(world, root, spray, pattern);
        Frame();
        view->Open();
        Frame();  // the ring dials in its starting hue as the popup first shows
        // Picked only after that frame, since the ring's starting hue would otherwise replace this
        // colour.
        view->colorPicker->SetFinalColor(kPicked);
    }
    // Counts entries instead of looking for one, so a colour stored twice shows up as 2.
    int Owned(const std::string& id) const {
        const auto& ids = UserData::current->unlockedColorIds;
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(ColorPickerViewTest, OpensWithThePriceOnTheCoinButtonAndNoAdvertisementButton) {
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->textCashPrice->text, "150");
    EXPECT_TRUE(view->buttonUnlockWithCash->gameObject().activeSelf());
    EXPECT_FALSE(view->buttonUnlockWithAds->gameObject().activeSelf());
}

TEST_F(ColorPickerViewTest, CoinsBuyThePickedColourIntoBothRowsOnlyWhenThereAreEnough) {
    struct Case {
        int money;
        bool buys;
    };
    // One coin short, then the exact price. The refused case has to come first: it expects no
    // entry for the colour, and the purchase leaves one behind.
    for (Case c : {Case{149, false}, Case{150, true}}) {
        SCOPED_TRACE("coins " + std::to_string(c.money));
        UserData::current->OverrideMoney(c.money);
        // The list outlives a pass, and the refusal from the first would break the second's check
        // for no notices.
        notices.clear();
        ButtonSelectColor* before = spray->selectedButton;
        const size_t sprayButtons = spray->content.buttons.size();
        const size_t patternButtons = pattern->colorRow.buttons.size();
        // Opening again must keep the pick, because nothing sets it anew before the second pass
        // buys FF3300.
        view->Open();
        view->UnlockWithCash();
        EXPECT_EQ(UserData::current->money(), c.buys ? 0 : c.money);
        EXPECT_EQ(Owned(kPickedId), c.buys ? 1 : 0);
        EXPECT_EQ(view->IsShowing(), !c.buys);
        EXPECT_EQ(spray->content.buttons.size(), sprayButtons + (c.buys ? 1 : 0));
        EXPECT_EQ(pattern->colorRow.buttons.size(), patternButtons + (c.buys ? 1 : 0));
        if (c.buys) {
            ButtonSelectColor* bought = spray->FindButton(std::string("Color ") + kPickedId);
            ASSERT_NE(bought, nullptr);
            EXPECT_EQ(spray->selectedButton, bought) << "the bought colour is taken up";
            EXPECT_TRUE(notices.empty());
        } else {
            EXPECT_EQ(spray->selectedButton, before);
            EXPECT_EQ(notices, std::vector<std::string>{"NOT ENOUGH COINS"});
        }
    }
}

TEST_F(ColorPickerViewTest, BuyingAColourTwiceKeepsOneEntryAndOneButtonAndChoosesIt) {
    UserData::current->OverrideMoney(1000);
    view->UnlockWithCash();
    ButtonSelectColor* bought = spray->selectedButton;
    // Something else is chosen, then a colour bought after it, then the first one again.
    view->Open();
    view->colorPicker->SetFinalColor(Colors::Green);
    view->UnlockWithCash();
    // Measured after green has joined, so the checks below see only what the repeated purchase
    // adds.
    const size_t sprayButtons = spray->content.buttons.size();
    const size_t patternButtons = pattern->colorRow.buttons.size();
    view->Open();
    view->colorPicker->SetFinalColor(kPicked);
    view->UnlockWithCash();
    EXPECT_EQ(Owned(kPickedId), 1);
    EXPECT_EQ(spray->content.buttons.size(), sprayButtons);
    EXPECT_EQ(pattern->colorRow.buttons.size(), patternButtons);
    // Compares the button's address, so a new button under the same name would not pass.
    EXPECT_EQ(spray->selectedButton, bought);
    // Three purchases at 150 take 1000 to 850, 700 and 550; the repeated one is charged like the
    // others.
    EXPECT_EQ(UserData::current->money(), 550);
}

TEST_F(ColorPickerViewTest, AnAdvertisementBuysTheColourOnlyWhenItPaysOut) {
    StartAds();
    UserData::current->OverrideMoney(0);
    // The skipped advertisement leaves the popup open with its pick, so the second pass can go on
    // without opening it again.
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "earned" : "skipped");
        view->UnlockWithAds();
        ASSERT_TRUE(Showing(AdFormat::Rewarded));
        FinishAd(AdFormat::Rewarded, earned);
        EXPECT_EQ(Owned(kPickedId), earned ? 1 : 0);
        EXPECT_EQ(view->IsShowing(), !earned);
    }
    EXPECT_EQ(UserData::current->money(), 0) << "an advertisement costs no coins";
}

TEST_F(ColorPickerViewTest, TheColourBoughtIsTheOnePickedOnTheField) {
    UserData::current->OverrideMoney(150);
    // Dialled through the field itself: its upper-left corner is plain white.
    ColorPicker& field = *view->colorPicker;
    // The point is far outside the field and counts on being held to that corner. White replaces
    // the fixture's pick, and the 150 coins pay for exactly one colour.
    field.Evaluate(Vector2(-10000, 10000));
    view->UnlockWithCash();
    EXPECT_EQ(Owned("FFFFFF"), 1);
}

}  // namespace

}  // namespace ws
