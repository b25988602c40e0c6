// The shop's scene: the popup frame, the four tabs and their grids of skins, the coin button and
// the special offer.
#include <memory>
#include <string>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "core/catalogue/item_data_collection.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/shop/button_get_more_coins.h"
#include "screens/shop/shop_popup.h"
#include "screens/shop/skin_customize_ui_view.h"
#include "screens/shop/skin_view.h"
#include "screens/shop/special_offer_popup.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// Four columns of 225 put the outer buttons' edges at 437.5 either side of the centre, inside the
// panel's 500.
constexpr int kColumns = 4;
constexpr float kCell = 225;    // between button centres
constexpr float kButton = 200;  // a skin's button
const Vector2 kPanelSize(1000, 1300);
// The tabs are 150 high, so they end at 335, just above the grid's top edge. Moving one means
// moving the other.
constexpr float kTabsY = 410;
// Four tabs and three gaps take 4 x 228 + 3 x 12 = 948 of the panel's 1000.
constexpr float kTabWidth = 228;
constexpr float kTabGap = 12;
constexpr float kGridTop = 330;  // the first row's top edge
// The bottom buttons are 150 high and reach up to -455. Three rows of skins end at 330 - 3 x 225 =
// -345; a fourth would run into them.
constexpr float kBottomY = -530;

// Indexed by tab, so the order has to match skinViews and tabIcons in MakeShopPopup.
const TextKey kTabNames[] = {Texts::kTabLogs, Texts::kTabTables, Texts::kTabBoards, Texts::kTabLasers};

// An item's icon, drawn the first time it comes on screen: the menu's first frame makes none of
// the shop's pictures.
class LazyIcon : public Component {
public:
    UIImage* image = nullptr;
    // Borrowed from a catalogue item, which has to outlive this component. Null means there is no
    // picture to draw.
    const GeneratedTexture* icon = nullptr;

protected:
    // Runs at each enabling, but a sprite already in place ends it, so the picture is made once.
    // If the texture comes back null, the sprite stays empty and the next enabling tries again.
    void OnEnable() override {
        if (!image || image->sprite || !icon) return;
        if (auto texture = icon->Get()) image->sprite = Sprite::FromTexture(texture, 100);
    }
};

UIImage& MakeIcon(World& world, Transform* parent, Vector2 center, Vector2 size, const GeneratedTexture* icon) {
    RectTransform& rect = UIKit::MakeRect(world, parent, "Icon", center, size);
    auto& image = rect.gameObject().AddComponent<UIImage>();
    image.preserveAspect = true;
    // The icon lies over a button and must let the taps through to it.
    image.raycastTarget = false;
    auto& lazy = rect.gameObject().AddComponent<LazyIcon>();
    // Set after AddComponent, so OnEnable has to put up with null pointers if it runs before this.
    lazy.image = &image;
    lazy.icon = icon;
    return image;
}

// One skin's button at grid cell `index`: its icon, the lock veil, and the look of its kind.
template <class ButtonType>
ButtonType& AddSkinButton(World& world, Transform* grid, const ItemData& item, const GeneratedTexture& icon,
                          int index, RectTransform* frame, bool tableLook) {
    // Cells fill from left to right, then downwards: index 6 is column 2, row 1.
    const int column = index % kColumns, row = index / kColumns;
    // The columns are centred on the panel, and the half added to the row turns its top edge into
    // its centre. Index 6 lands at x = -337.5 + 450 = 112.5, y = 330 - 225 x 1.5 = -7.5.
    const Vector2 at(-kCell * (kColumns - 1) / 2 + kCell * column, kGridTop - kCell * (row + 0.5f));
    Button& tap = UIKit::MakeButton(world, grid, "Button Skin " + item.GetId(), at, Vector2(kButton),
                                    Palette::paper, "");
    UIKit::GuardAgainstDoubleTaps(tap);
    GameObject& go = tap.gameObject();
    auto& b = go.AddComponent<ButtonType>();
    b.rectTransform = &RectTransform::Of(go);
    b.image = go.GetComponent<UIImage>();
    b.button = &tap;
    // Points at the catalogue's own item, not a copy, so the catalogue has to stay in place as
    // long as the shop does.
    b.itemData = &item;

    MakeIcon(world, &tap.transform(), Vector2(0, 8), Vector2(kButton - 36), &icon);

    // Made after the icon so that it lies over it and darkens it.
    UIImage& veil = UIKit::MakePanel(world, &tap.transform(), "Lock", Vector2(0), Vector2(kButton), Color(0.2f, 0.12f, 0.06f, 0.45f));
    veil.raycastTarget = false;
    // The image sits one level below the panel's own object. Handing over the parent lets the
    // whole veil be switched on and off.
    GameObject& lock = veil.transform().parent()->gameObject();
    // Tables get the selection frame as well as the lock; the other kinds get just the lock.
    // Either look goes on the same object as the button component and finds its skin by id.
    if (tableLook) {
        auto& look = go.AddComponent<TableView>();
        look.id = item.GetId();
        look.lockObject = &lock;
        look.rectTransform = b.rectTransform;
        look.selectRectTransform = frame;
    } else {
        auto& look = go.AddComponent<SkinView>();
        look.id = item.GetId();
        look.buttonUnlockAds = &lock;
    }
    return b;
}

// Builds one tab: its view, the selection frame and a button for each item. `icon` turns an item
// into its picture, because logs keep theirs in another member than the other kinds. View and
// ButtonType have to suit the list they are paired with.
template <class View, class ButtonType, class List, class Icon>
View& MakeSkinTab(World& world, Transform* panel, const std::string& name, const List& items, Icon icon,
                  bool tableLook) {
    RectTransform& tab = UIKit::MakeRect(world, panel, name, Vector2(0), kPanelSize);
    auto& view = tab.gameObject().AddComponent<View>();
    // The frame of the skin in use sits behind the buttons.
    UIImage& frame = UIKit::MakePanel(world, &tab.transform(), "Select Frame", Vector2(0), Vector2(kButton + 26), Palette::gold);
    // The frame is 26 units larger than a button, so a rim of 13 shows around the chosen one.
    frame.raycastTarget = false;
    view.selectRectTransform = &RectTransform::Of(frame.transform().parent()->gameObject());
    // Hidden at first, as the builder doesn't know which skin is in use.
    view.selectRectTransform->gameObject().SetActive(false);

    TagUnlockSpawner tags = TagUnlockSpawner::Default();
    // 72 units below the button's centre, in its lower part.
    tags.anchoredPosition = Vector2(0, -kButton * 0.36f);
    tags.widthOfButton = 0.86f;
    view.tagUnlockSpawner = tags;
    // Counts in list order, so an item's place in the catalogue gives both its grid cell and its
    // place in view.buttons.
    int index = 0;
    for (const auto& item : items)
        view.buttons.push_back(&AddSkinButton<ButtonType>(world, &tab.transform(), *item, icon(*item), index++,
                                                          view.selectRectTransform, tableLook));
    // The tab starts hidden; its icons are drawn when it is enabled later and their OnEnable runs.
    tab.gameObject().SetActive(false);
    return view;
}

// A tab button: its first child is the icon, then the name under it.
UIImage& MakeTabButton(World& world, Transform* panel, int index, const GeneratedTexture* icon, ShopPopup& shop) {
    const float width = kTabWidth;
    // One and a half steps of 240 left of the centre for the first tab, so the four stand at -360,
    // -120, 120 and 360.
    const Vector2 at(-(width + kTabGap) * 1.5f + (width + kTabGap) * index, kTabsY);
    RectTransform& rect = UIKit::MakeRect(world, panel, "Button Tab " + std::to_string(index), at, Vector2(width, 150));
    auto& face = rect.gameObject().AddComponent<UIImage>();
    face.sprite = world.Get<UIKitSprites>().buttonFace();
    face.type = ImageType::Sliced;
    face.sliceBorder = Vector4(UIKitSprites::kCorner);
    // Has to be made before the name to be the first child.
    MakeIcon(world, &rect.transform(), Vector2(0, 18), Vector2(86), icon);
    RectTransform& words = UIKit::MakeRect(world, &rect.transform(), "Name", Vector2(0, -48), Vector2(width - 20, 44));
    Text& label = UIKit::MakeLabel(world, &words.transform(), kTabNames[index], 34, Palette::ink);
    (void)label;
    auto& button = rect.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    button.pressedScale = 0.94f;
    UIKit::GuardAgainstDoubleTaps(button);
    ShopPopup* self = &shop;
    // Both captures are copies: `index` is this tab's number for good, and the pointer doesn't
    // depend on the parameter's lifetime.
    button.onClick.Add([self, index] { self->Select(index); });
    return face;
}

// The picture of the tab's first item stands for the tab. An empty list gives null, which LazyIcon
// accepts; calling front() on it would be undefined.
template <class List, class Icon>
const GeneratedTexture* FirstIcon(const List& items, Icon icon) {
    return items.empty() ? nullptr : &icon(*items.front());
}

}  // namespace

// The catalogue is borrowed: the buttons and icons keep pointers into it after this returns. Tabs
// are known by their index throughout, so the lists filled below have to keep the same order:
// logs, tables, boards, lasers.
ShopPopup& MakeShopPopup(World& world, Transform* parent, const ItemDataCollection& catalogue, int sortingOrder) {
    PopupFrame frame = MakePopupFrame(world, parent, "Shop Popup", sortingOrder, kPanelSize, Texts::kShopTitle);
    GameObject& root = frame.canvas->gameObject();
    auto& shop = root.AddComponent<ShopPopup>();
    shop.canvasGroup = frame.canvasGroup;
    shop.backgroundImage = frame.backgroundImage;
    shop.popupRectTransform = frame.main;
    shop.colorSelected = Palette::wood;
    shop.colorUnselected = Palette::cream;
    frame.main->anchoredPosition = Vector2(0, -40);  // clear of the coin counter above it
    Transform* panel = &frame.main->transform();

    // The written return types matter: without them the lambdas would return copies, and the icon
    // pointers kept by LazyIcon must lead to the items' own members.
    const auto logIcon = [](const ItemDataLog& log) -> const GeneratedTexture& { return log.icon; };
    const auto iconSprite = [](const auto& item) -> const GeneratedTexture& { return item.iconSprite; };
    shop.skinViews = {
        &MakeSkinTab<LogSkinCustomizeUIView, ButtonSelectLog>(world, panel, "Log Skins", catalogue.itemDataLogs,
                                                              logIcon, false),
        &MakeSkinTab<TableSkinCustomizeUIView, ButtonSelectTable>(world, panel, "Table Skins",
                                                                  catalogue.itemDataTables, iconSprite, true),
        &MakeSkinTab<WoodboardSkinCustomizeUIView, ButtonSelectWood>(world, panel, "Wood Board Skins",
                                                                     catalogue.itemDataWoodBoards, iconSprite, false),
        &MakeSkinTab<LaserSkinCustomizeUIView, ButtonSelectLaser>(world, panel, "Laser Skins",
                                                                  catalogue.itemDataLasers, iconSprite, false),
    };
    // The same tabs again as plain objects, in the same order, so one index fits both lists.
    for (SkinCustomizeUIView* view : shop.skinViews) shop.views.push_back(&view->gameObject());
    const GeneratedTexture* tabIcons[] = {
        FirstIcon(catalogue.itemDataLogs, logIcon), FirstIcon(catalogue.itemDataTables, iconSprite),
        FirstIcon(catalogue.itemDataWoodBoards, iconSprite), FirstIcon(catalogue.itemDataLasers, iconSprite)};
    for (int i = 0; i < 4; ++i) shop.buttonImages.push_back(&MakeTabButton(world, panel, i, tabIcons[i], shop));
    // The distance between tab centres, 240, the same step MakeTabButton uses.
    shop.tabSpacing = kTabWidth + kTabGap;
    shop.SetTabIndicesEnabled({0, 1, 2, 3});

    // Spans -130 to 430, and the offer button beside it -450 to -150, which leaves 20 between
    // them.
    MakeButtonGetMoreCoins(world, panel, "Button Get More Coins", Vector2(150, kBottomY), Vector2(560, 150), 300);
    // Made under the shop's parent and not its panel, so it is no part of the shop's own tree and
    // hiding the shop's root doesn't hide it.
    SpecialOfferPopup& offer = MakeSpecialOfferPopup(world, parent);
    Button& openOffer = UIKit::MakeButton(world, panel, "Button Special Offer", Vector2(-300, kBottomY),
                                          Vector2(300, 150), Palette::purple, Texts::kOffer, 56);
    UIKit::GuardAgainstDoubleTaps(openOffer);
    // Keeps a reference to the offer popup, which therefore has to live as long as this button.
    openOffer.onClick.Add([&offer] { offer.Show(); });

    ShopPopup* self = &shop;
    // Follows the panel's size: for 1000 x 1300 this is (450, 610), near the top right corner.
    Button& close = MakePopupCloseButton(world, panel, "Button Close Shop",
                                         Vector2(kPanelSize.x / 2 - 50, kPanelSize.y / 2 - 40));
    UIKit::GuardAgainstDoubleTaps(close);
    close.onClick.Add([self] { self->Close(); });
    // Hidden last, once everything is in place; the caller gets a shop that is not on screen yet.
    root.SetActive(false);
    return shop;
}

}  // namespace ws
