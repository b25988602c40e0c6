/*
 * Checks the shop cards that sell colour palettes and decal packs, from the offer on a card to the
 * buttons a purchase adds to the tool panels. The fixture builds the spray, pattern and decal
 * panels and fills the asset cache with three palettes and three packs. Each test wires cards into
 * a tab, lets a frame pass so that the tab fills them, and buys through a card. The outcome is
 * read from the card, the profile and the rows, and then from views made afterwards, which can
 * know of the purchase only from what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/catalogue/assets_data_cache.h"
#include "core/catalogue/button_unlock_base.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "screens/steps/item_button_row.h"
#include "tests/woodturning/panels/panel_fixture.h"
#include "woodturning/decal/decal_panel.h"
#include "woodturning/panels/color_palette_view.h"
#include "woodturning/panels/decal_pack_view.h"
#include "woodturning/panels/shop_tab_views.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

namespace {

struct ShopCardsTest : PanelFixture {
    WoodturningSprayUIView* spray = nullptr;
    WoodturningPatternUIView* pattern = nullptr;
    WoodturningDecalUIView* decals = nullptr;
    AssetsDataCache* cache = nullptr;

    ShopCardsTest() {
        AddGradient("g0");
        AddColor("c0", Colors::Red);
        Transform* root = &canvas->transform();
        ItemButtonRow sprayRow = MakeItemButtonRow(world, root, "Spray Row", Vector2(0, -600), 800, 2, 120);
        spray = &sprayRow.scroll->gameObject().AddComponent<WoodturningSprayUIView>();
        spray->content = sprayRow;
        spray->Initialize();
        pattern = &CreateUIObject(world, "Pattern Panel", root).AddComponent<WoodturningPatternUIView>();
        pattern->patternRow = MakeItemButtonRow(world, root, "Pattern Row", Vector2(0, -300), 800, 1, 120);
        pattern->colorRow = MakeItemButtonRow(world, root, "Pattern Colors", Vector2(0, -450), 800, 1, 120);
        pattern->Initialize();
        decals = &CreateUIObject(world, "Decal Panel", root).AddComponent<WoodturningDecalUIView>();
        decals->row = MakeItemButtonRow(world, root, "Decal Row", Vector2(0, -150), 800, 1, 120);
        decals->Initialize();

        cache = &AssetsDataCache::Instance(world);
        // Index 0 is the free entry in both lists, and the tabs' cards start at index 1. The sizes
        // matter to the tests: the palette at index 1 has two colours and the pack at index 1 has
        // two decals, so buying either adds two buttons to a row.
        cache->colorPalettes = {{"palette_free", "Free", {Colors::Red}},
                                {"palette_sea", "Deep sea", {Colors::Blue, Color(0, 0.5f, 1, 1)}},
                                {"palette_sun", "Sun", {Color(1, 1, 0, 1)}}};
        auto dot = [] { return GeneratedTexture([] { return Image(4, 4); }); };
        cache->decalPacks = {{"pack_free", "Free", {dot()}},
                             {"pack_stars", "Stars", {dot(), dot()}},
                             {"pack_hearts", "Hearts", {dot()}}};
    }

    // A card with its two buttons, its price and name texts and its badge.
    template <class View>
    View& Card(const char* name, float y) {
        // Works for a view type that has the members assigned below. They are wired by hand, so
        // this must be done before a frame or SetData makes the view fill them.
        RectTransform& rt = MakeRect(canvas->transform(), Vector2(0, y), Vector2(800, 200), name);
        View& view = rt.gameObject().template AddComponent<View>();
        auto button = [&](const char* n) {
            return &MakeRect(rt.transform(), Vector2(0), Vector2(100), n)
                        .gameObject()
                        .template AddComponent<Button>();
        };
        view.buttonUnlockCash = button("cash");
        view.buttonUnlockAds = button("ads");
        view.textName = &MakeRect(rt.transform(), Vector2(0), Vector2(100), "name")
                             .gameObject()
                             .template AddComponent<Text>();
        view.textCash = &MakeRect(rt.transform(), Vector2(0), Vector2(100), "price")
                             .gameObject()
                             .template AddComponent<Text>();
        view.unlockedBadge = &MakeRect(rt.transform(), Vector2(0), Vector2(100), "badge").gameObject();
        return view;
    }
    // Reads the button's own flag, so a hidden parent would make no difference to the answer.
    static bool Shown(Button* b) { return b->gameObject().activeSelf(); }
    static int Count(const std::vector<std::string>& ids, const std::string& id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(ShopCardsTest, APaletteCardOffersCoinsFirstAndThenWhatThePurseAllowsAfterAPurchase) {
    UserData::current->OverrideMoney(1500);
    ColorTabview& tab = CreateUIObject(world, "Color Tab", &canvas->transform()).AddComponent<ColorTabview>();
    tab.content = &MakeRect(canvas->transform(), Vector2(0), Vector2(800, 100), "content");
    tab.colorPaintButtonGroup = spray;
    tab.patternColorPaintButtonGroup = pattern;
    ColorPaletteView& sea = Card<ColorPaletteView>("sea", 0);
    ColorPaletteView& sun = Card<ColorPaletteView>("sun", -250);
    // The cards and the target rows are set before the first frame, in which the tab hands each
    // card its palette. The order of this list decides which one: sea gets index 1 and sun index
    // 2.
    tab.views = {&sea, &sun};
    Frame();

    EXPECT_EQ(sea.textName->text, "DEEP SEA") << "card k sells palette k + 1";
    EXPECT_EQ(sea.textCash->text, "1500");
    // Two cards of 200 and 50 more make 450, in place of the height of 100 the content was made
    // with.
    EXPECT_FLOAT_EQ(tab.content->sizeDelta.y, 2 * 200 + 50);
    // Ten coins are far below the price, yet a newly filled palette card still offers coins. The
    // decal card in the next test differs: with too few coins it asks for an advertisement at
    // once.
    UserData::current->OverrideMoney(10);
    sun.SetData(*cache->GetColorPalette(2));
    EXPECT_TRUE(Shown(sun.buttonUnlockCash) && !Shown(sun.buttonUnlockAds)) << "a fresh card offers coins";

    // Exactly the price, so the purchase leaves 0 and the other card can no longer be paid for.
    UserData::current->OverrideMoney(1500);
    const size_t sprayButtons = spray->content.buttons.size();
    const size_t patternButtons = pattern->colorRow.buttons.size();
    sea.UnlockWithCash();
    EXPECT_TRUE(sea.isUnlocked);
    EXPECT_EQ(UserData::current->money(), 0);
    // The profile keeps one entry for the whole palette, under the palette's id, while the rows
    // get a button for each of its colours.
    EXPECT_EQ(Count(UserData::current->unlockedColorIds, "palette_sea"), 1);
    EXPECT_EQ(spray->content.buttons.size(), sprayButtons + 2) << "every colour of the palette";
    EXPECT_NE(spray->FindButton("Color palette_sea_1"), nullptr);
    EXPECT_EQ(pattern->colorRow.buttons.size(), patternButtons + 2);
    EXPECT_TRUE(sea.unlockedBadge->activeSelf());
    EXPECT_FALSE(Shown(sea.buttonUnlockCash) || Shown(sea.buttonUnlockAds));
    // Nothing here touches the sun card after the purchase, so its change of button shows that
    // buying one card also refreshes its neighbour in the tab.
    EXPECT_TRUE(Shown(sun.buttonUnlockAds) && !Shown(sun.buttonUnlockCash))
        << "the other card, now too dear, asks for an advertisement";

    notices.clear();
    // Called directly although the coin button is hidden: the purchase itself must check the
    // purse, not rely on the button being out of reach.
    sun.UnlockWithCash();
    EXPECT_FALSE(sun.isUnlocked);
    EXPECT_EQ(notices, std::vector<std::string>{"NOT ENOUGH COINS"});

    // The next shop remembers the palette.
    ColorPaletteView& again = Card<ColorPaletteView>("again", -500);
    // This card belongs to no tab and saw no purchase, so SetData has to find the palette in the
    // profile.
    again.SetData(*cache->GetColorPalette(1));
    EXPECT_TRUE(again.isUnlocked);
    EXPECT_TRUE(again.unlockedBadge->activeSelf());
}

TEST_F(ShopCardsTest, ADecalPackIsBoughtOnceItsAdvertisementPaysOutAndStaysBought) {
    StartAds();
    UserData::current->OverrideMoney(0);
    DecalTabView& tab = CreateUIObject(world, "Decal Tab", &canvas->transform()).AddComponent<DecalTabView>();
    DecalPackView& stars = Card<DecalPackView>("stars", 0);
    tab.views = {&stars};
    tab.decalPaintButtonGroup = decals;
    Frame();
    EXPECT_EQ(stars.textName->text, "STARS");
    EXPECT_TRUE(Shown(stars.buttonUnlockAds) && !Shown(stars.buttonUnlockCash)) << "too few coins: an ad";

    // Taken once, before both passes: the skipped advertisement must add nothing, and the one that
    // pays out adds the two decals of the pack.
    const size_t decalButtons = decals->row.buttons.size();
    for (bool earned : {false, true}) {
        SCOPED_TRACE(earned ? "earned" : "skipped");
        stars.UnlockWithAds();
        ASSERT_TRUE(Showing(AdFormat::Rewarded));
        // Also runs ten frames after the advertisement closes, so the checks below see the card
        // once the result has settled.
        FinishAd(AdFormat::Rewarded, earned);
        EXPECT_EQ(stars.isUnlocked, earned);
        EXPECT_EQ(decals->row.buttons.size(), decalButtons + (earned ? 2 : 0));
    }
    EXPECT_EQ(Count(UserData::current->unlockedDecalIds, cache->GetDecalPack(1)->id), 1)
        << "a bought pack is kept in the profile, once";

    // The next shop remembers the pack, and so does the next decal row, without doubles.
    DecalPackView& next = Card<DecalPackView>("next", -250);
    next.SetData(*cache->GetDecalPack(1));
    EXPECT_TRUE(next.isUnlocked);
    EXPECT_FALSE(Shown(next.buttonUnlockAds) || Shown(next.buttonUnlockCash));
    auto& again = CreateUIObject(world, "Next Decal Panel", &canvas->transform())
                      .AddComponent<WoodturningDecalUIView>();
    again.row =
        MakeItemButtonRow(world, &canvas->transform(), "Next Decal Row", Vector2(0, 150), 800, 1, 120);
    again.Initialize();
    // The new row begins with as many buttons as the first one had and gains the two bought decals
    // during Initialize, with no call to AddPack.
    EXPECT_EQ(again.row.buttons.size(), decalButtons + 2);
    again.AddPack(cache->GetDecalPack(1)->id);
    EXPECT_EQ(again.row.buttons.size(), decalButtons + 2) << "a pack's decals are there once";

    // The shop's "+" comes after the last decal, also when it is wired after the row was built,
    // and moves on as a pack's decals join.
    int opened = 0;
    // The callback holds a reference to a local counter, so it may be called only while this test
    // is running.
    again.SetOnMoreDecals([&opened] { ++opened; });
    ASSERT_NE(again.moreButton, nullptr);
    // Cells count from 0, so with n decals in cells 0 to n - 1 the button belongs in cell n.
    EXPECT_EQ(again.moreButton->anchoredPosition, again.row.CellPosition(again.decalCount, 0));
    again.AddPack(cache->GetDecalPack(2)->id);
    // The count is read again after the pack has joined, so a button left in its old cell would
    // fail here.
    EXPECT_EQ(again.moreButton->anchoredPosition, again.row.CellPosition(again.decalCount, 0));
    // Clicked after the move, to show that the callback is still attached.
    again.moreButton->gameObject().GetComponent<Button>()->onClick();
    EXPECT_EQ(opened, 1);
}

}  // namespace

}  // namespace ws
