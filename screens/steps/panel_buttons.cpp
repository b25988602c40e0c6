/*
 * Fills an item button row with a button for each kind of item. The functions for items get theirs
 * from AddItemButton, which lists it in the row, and then put a picture on its inner "Look"
 * object. The "+" is built from the bare parts instead, which keeps it out of the row's list.
 */
#include "screens/steps/panel_buttons.h"

#include "core/catalogue/button_gradient.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// Works on buttons made by MakeItemButtonParts, which gives each one a child named "Look".
GameObject& LookOf(ButtonUnlockBase& button) {
    return button.transform().Find("Look")->gameObject();
}

}  // namespace

namespace PanelButtons {

ButtonSelectColor& AddColor(World& world, ItemButtonRow& row, const std::string& name, int column,
                            int rowIndex) {
    auto& button = AddItemButton<ButtonSelectColor>(world, row, name, column, rowIndex);
    auto& swatch = LookOf(button).AddComponent<ButtonGradient>();
    swatch.sprite = world.Get<UIKitSprites>().circle();
    // Touches pass the swatch by and land on the face, which shares its object with the Button.
    swatch.raycastTarget = false;
    button.gradientImage = &swatch;
    return button;
}

ButtonSelectPattern& AddPattern(World& world, ItemButtonRow& row, const std::string& name, int column,
                                std::shared_ptr<Texture> texture, Vector2 tiling) {
    auto& button = AddItemButton<ButtonSelectPattern>(world, row, name, column, 0);
    GameObject& lookObject = LookOf(button);
    // The piece stands with its axis up and a pattern's rows go round it, so on the piece the
    // texture shows turned a quarter: the button shows it so too.
    lookObject.transform().SetLocalEulerAngles({0, 0, 90});
    auto& look = lookObject.AddComponent<UIImage>();
    look.color = Palette::woodDark;
    look.raycastTarget = false;
    // Assigned first, so the picture is in place when the pattern and its tiling are set.
    button.patternImage = &look;
    button.SetPattern(std::move(texture));
    button.SetTiling(tiling);
    return button;
}

ButtonSelectDecal& AddDecal(World& world, ItemButtonRow& row, const std::string& name, int column,
                            std::shared_ptr<Sprite> sprite) {
    auto& button = AddItemButton<ButtonSelectDecal>(world, row, name, column, 0);
    auto& look = LookOf(button).AddComponent<UIImage>();
    look.raycastTarget = false;
    look.preserveAspect = true;
    button.decalImage = &look;
    button.SetDecal(std::move(sprite));
    return button;
}

ButtonSelectChisel& AddChisel(World& world, ItemButtonRow& row, const ItemDataChisel& item, int column) {
    auto& button = AddItemButton<ButtonSelectChisel>(world, row, item.chiselId, column, 0);
    auto& look = LookOf(button).AddComponent<UIImage>();
    look.raycastTarget = false;
    look.preserveAspect = true;
    // Without an icon the look gets no sprite and takes the metal's colour instead.
    if (auto texture = item.iconSprite.Get())
        look.sprite = Sprite::FromTexture(texture);
    else
        look.color = item.metalColor;
    // Only the address is kept, so the item must outlive the button.
    button.itemData = &item;
    return button;
}

RectTransform& AddMoreButton(World& world, ItemButtonRow& row, const std::string& name, int column,
                             int rowIndex, std::function<void()> onClick) {
    ItemButtonParts parts = MakeItemButtonParts(world, row, name, column, rowIndex);
    parts.face->color = Palette::green;
    UIKit::MakeLabel(world, &parts.lookObject->transform(), "+", 90, Colors::White);
    parts.button->onClick.Add(std::move(onClick));
    return *parts.rect;
}

// Moves the existing button rather than making a new one. This works because MakeItemButtonParts
// anchored it to the content's left edge, where CellPosition measures from. At the default sizes,
// going from column 4 to column 5 takes it from x = 690 to x = 840.
void PlaceMoreButton(ItemButtonRow& row, RectTransform& more, int column, int rowIndex) {
    more.anchoredPosition = row.CellPosition(column, rowIndex);
    row.FitColumn(column);
}

}  // namespace PanelButtons

}  // namespace ws
