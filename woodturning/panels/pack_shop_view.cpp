/*
 * Builds the palette and decal shop popups from one frame and one card template. The number of
 * sets in the catalogue fixes the number of cards, which fixes the popup's height and each card's
 * place. The cards are created blank here and handed to a tab component on the column, along with
 * the tool rows their sets are meant for. Both popups are left inactive until Open.
 */
#include "woodturning/panels/pack_shop_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/assets_data_cache.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"
#include "woodturning/panels/color_palette_view.h"
#include "woodturning/panels/decal_pack_view.h"
#include "woodturning/panels/shop_tab_views.h"

namespace ws {

void PackShopView::Open() {
    Show();
    PlayShowAnimation(mainRectTransform, canvasGroup, backgroundImage, 0.75f);
}

void PackShopView::Close() {
    if (IsShowing()) Hide();
}

namespace {

constexpr float kPopupWidth = 900;
// Above the cards: the header; below them: a margin.
constexpr float kPopupTop = 200, kPopupBottom = 100;
// An 800-wide card in the 900-wide popup leaves 50 on either side, the same as the gap between
// cards.
constexpr Vector2 kCardSize(800, 250);
constexpr float kCardPadding = 50;
constexpr int kSwatches = 5;

// One card: name and swatches on the left, the price (coins or an advertisement) or the owned badge
// on the right. The swatches are the card's `images`, coloured or pictured by its set.
template <class View>
View& MakeCard(World& world, Transform* column, const std::string& name, float y) {
    // `name` only names the card's object; the title the player reads is a separate label that
    // starts empty.
    UIImage& card = UIKit::MakePanel(world, column, name, Vector2(0, y), kCardSize, Palette::cream);
    Transform* t = &card.transform();
    View& view = card.gameObject().template AddComponent<View>();
    RectTransform& title = UIKit::MakeRect(world, t, "Name", Vector2(-130, 70), Vector2(500, 80));
    view.textName =
        &UIKit::MakeLabel(world, &title.transform(), "", 54, Palette::ink, true, TextAnchor::MiddleLeft);
    auto& sprites = world.Get<UIKitSprites>();
    for (int k = 0; k < kSwatches; ++k) {
        // Centres run from -330 to 70 in steps of 100, with gaps of 14 between circles. The fifth
        // ends at 113, just short of the buttons, whose left edge is at 130; a sixth swatch would
        // run under them.
        RectTransform& rt = UIKit::MakeRect(world, t, "Swatch " + std::to_string(k),
                                            Vector2(-330 + 100 * k, -35), Vector2(86));
        UIImage& image = rt.gameObject().AddComponent<UIImage>();
        image.sprite = sprites.circle();
        image.raycastTarget = false;
        // Pushed from left to right, so an index into `images` is also the position on the card.
        view.images.push_back(&image);
    }
    View* self = &view;
    // The coin button, the advertisement button and the owned badge share one position and size.
    // PackCardView switches them through the pointers stored below, so each pointer has to be set
    // or its part stays visible over the others.
    Button& cash = UIKit::MakeButton(world, t, "Button Unlock Cash", Vector2(250, -30), Vector2(240, 120),
                                     Palette::green, "", 56);
    cash.onClick.Add([self] { self->UnlockWithCash(); });
    RectTransform& coinRect = UIKit::MakeRect(world, &cash.transform(), "Coin", Vector2(-78, 0), Vector2(50));
    UIImage& coin = coinRect.gameObject().AddComponent<UIImage>();
    coin.sprite = sprites.coin();
    coin.raycastTarget = false;
    view.buttonUnlockCash = &cash;
    view.textCash = UIKit::ButtonCaption(cash);
    // Moves the price to the right to make room for the coin picture on the button's left.
    view.textCash->rectTransform().anchoredPosition = Vector2(30, 0);
    Button& ads = UIKit::MakeButton(world, t, "Button Unlock Ads", Vector2(250, -30), Vector2(240, 120),
                                    Palette::orange, Texts::kFree, 56);
    ads.onClick.Add([self] { self->UnlockWithAds(); });
    view.buttonUnlockAds = &ads;
    UIImage& badge =
        UIKit::MakePanel(world, t, "Owned", Vector2(250, -30), Vector2(240, 120), Palette::woodDark);
    UIKit::MakeLabel(world, &badge.transform(), Texts::kOwned, 52, Colors::White);
    view.unlockedBadge = &badge.gameObject();
    return view;
}

struct ShopFrame {
    PackShopView* view = nullptr;
    RectTransform* column = nullptr;
};

// Gaps lie only between cards: three give 3 * 250 + 2 * 50 = 850. The max keeps an empty column at
// 0 instead of -50.
float ColumnHeight(int cards) {
    return cards * kCardSize.y + kCardPadding * std::max(0, cards - 1);
}

// The popup is as tall as its cards need; the cards stand under its header.
ShopFrame MakeShopFrame(World& world, Transform* parent, const std::string& name, TextKey title,
                        int cards, int sortingOrder) {
    // With three cards the height is 200 + 850 + 100 = 1150.
    const Vector2 size(kPopupWidth, kPopupTop + ColumnHeight(cards) + kPopupBottom);
    PopupFrame frame = MakePopupFrame(world, parent, name, sortingOrder, size, title);
    auto& view = frame.canvas->gameObject().AddComponent<PackShopView>();
    view.canvasGroup = frame.canvasGroup;
    view.backgroundImage = frame.backgroundImage;
    view.mainRectTransform = frame.main;
    Transform* panel = &frame.main->transform();
    PackShopView* self = &view;
    // Placed 60 in from the top-right corner, so the button keeps to the corner whatever the
    // number of cards.
    MakePopupCloseButton(world, panel, "Button Close Shop", size / 2.0f - Vector2(60)).onClick.Add([self] {
        self->Close();
    });
    // The header is 100 taller than the bottom margin, so the column's centre sits 50 below the
    // popup's. With three cards its top edge is at -50 + 425 = 375, exactly 200 below the popup's
    // top at 575. The rect can have no height because cards are placed from its centre.
    RectTransform& column = UIKit::MakeRect(world, panel, "Cards", Vector2(0, (kPopupBottom - kPopupTop) / 2),
                                            Vector2(kCardSize.x, 0));
    return {&view, &column};
}

// Card k sells set k + 1: the first set comes with the game.
float CardY(int k, int n) {
    // Counts down from the top of the column to the card's centre: with three cards the results
    // are 300, 0 and -300.
    return ColumnHeight(n) / 2 - kCardSize.y / 2 - k * (kCardSize.y + kCardPadding);
}

int CardsFor(size_t sets) {
    // The cast comes before the subtraction because size_t would wrap for an empty catalogue; this
    // way no sets and one set both give 0 cards.
    return std::max(0, static_cast<int>(sets) - 1);
}

}  // namespace

PackShopView& MakePaletteShopView(World& world, Transform* parent, WoodturningSprayUIView* spray,
                                  WoodturningPatternUIView* pattern, int sortingOrder) {
    // The catalogue is counted once, so it has to be filled before the popup is built; sets added
    // later get no card.
    const int n = CardsFor(AssetsDataCache::Instance(world).colorPalettes.size());
    ShopFrame shop = MakeShopFrame(world, parent, "Palette Shop View", Texts::kPalettes, n, sortingOrder);
    auto& tab = shop.column->gameObject().AddComponent<ColorTabview>();
    tab.content = shop.column;
    tab.padding = kCardPadding;
    tab.colorPaintButtonGroup = spray;
    tab.patternColorPaintButtonGroup = pattern;
    // Cards enter `views` from top to bottom, and that order is what ties a card to its set.
    for (int k = 0; k < n; ++k)
        tab.views.push_back(&MakeCard<ColorPaletteView>(world, &shop.column->transform(),
                                                        "Palette Card " + std::to_string(k), CardY(k, n)));
    shop.view->gameObject().SetActive(false);
    return *shop.view;
}

PackShopView& MakeDecalShopView(World& world, Transform* parent, WoodturningDecalUIView* decals,
                                int sortingOrder) {
    // Follows the same steps as the palette shop, with decal packs as the sets and a single row to
    // receive them.
    const int n = CardsFor(AssetsDataCache::Instance(world).decalPacks.size());
    ShopFrame shop = MakeShopFrame(world, parent, "Decal Shop View", Texts::kDecalPacks, n, sortingOrder);
    auto& tab = shop.column->gameObject().AddComponent<DecalTabView>();
    tab.content = shop.column;
    tab.padding = kCardPadding;
    tab.decalPaintButtonGroup = decals;
    for (int k = 0; k < n; ++k)
        tab.views.push_back(&MakeCard<DecalPackView>(world, &shop.column->transform(),
                                                     "Pack Card " + std::to_string(k), CardY(k, n)));
    shop.view->gameObject().SetActive(false);
    return *shop.view;
}

}  // namespace ws
