/*
 * Supplies the tool panels with their row buttons and the rules for using them. The builders add a
 * button to an ItemButtonRow and hang its picture on the "Look" child, leaving touches to the
 * button itself. The rules read the player's profile to decide on advertisements and to record
 * unlocks. Callers pass in what should follow an unlock or an advertisement as a callback.
 */
#include "woodturning/panels/panel_buttons.h"

#include "core/catalogue/button_gradient.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "core/game_utils.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"

namespace ws {

namespace {

// The result of Find is used unchecked, so this may be called only on buttons that have a "Look"
// child.
GameObject& LookOf(ButtonUnlockBase& button) {
    return button.transform().Find("Look")->gameObject();
}

}  // namespace

namespace PanelButtons {

// Colours can fill several rows of the strip, hence `rowIndex`; the pattern, decal and chisel
// builders below use row 0.
ButtonSelectColor& AddColor(World& world, ItemButtonRow& row, const std::string& name, int column,
                            int rowIndex) {
    auto& button = AddItemButton<ButtonSelectColor>(world, row, name, column, rowIndex);
    auto& swatch = LookOf(button).AddComponent<ButtonGradient>();
    swatch.sprite = world.Get<UIKitSprites>().circle();
    swatch.raycastTarget = false;
    button.gradientImage = &swatch;
    return button;
}

ButtonSelectPattern& AddPattern(World& world, ItemButtonRow& row, const std::string& name, int column,
                                std::shared_ptr<Texture> texture, Vector2 tiling) {
    auto& button = AddItemButton<ButtonSelectPattern>(world, row, name, column, 0);
    auto& look = LookOf(button).AddComponent<UIImage>();
    look.color = Palette::woodDark;
    look.raycastTarget = false;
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
    // A chisel whose icon yields no texture is shown as a plain shape in its metal colour.
    if (auto texture = item.iconSprite.Get())
        look.sprite = Sprite::FromTexture(texture);
    else
        look.color = item.metalColor;
    // The button keeps a pointer to the caller's item, so the item has to outlive the button; a
    // temporary must not be passed.
    button.itemData = &item;
    return button;
}

// Made from bare button parts with no select component, so it carries no item and has no selected
// or locked state. The returned rect is what PlaceMoreButton needs to move it later.
RectTransform& AddMoreButton(World& world, ItemButtonRow& row, const std::string& name, int column,
                             int rowIndex, std::function<void()> onClick) {
    ItemButtonParts parts = MakeItemButtonParts(world, row, name, column, rowIndex);
    parts.face->color = Palette::green;
    UIKit::MakeLabel(world, &parts.lookObject->transform(), "+", 90, Colors::White);
    parts.button->onClick.Add(std::move(onClick));
    return *parts.rect;
}

// For when the row has grown: `column` should be the button's new cell, since the row is then
// fitted to that column as well.
void PlaceMoreButton(ItemButtonRow& row, RectTransform& more, int column, int rowIndex) {
    more.anchoredPosition = row.CellPosition(column, rowIndex);
    row.FitColumn(column);
}

}  // namespace PanelButtons

namespace PanelRules {

// Loads the profile on first need, unlike the helpers below, which make do without one. The
// reference holds only as long as UserData::current is not replaced.
UserData& Profile() {
    if (!UserData::current) UserData::Load(false);
    return *UserData::current;
}

// Level 1 stands in when no profile is loaded.
int WoodturningLevel() {
    return UserData::current ? UserData::current->woodturningLevel : 1;
}

// The fallback is built once, on the first call, and lives as long as the program, so the returned
// pointer is never null and may be kept if the given one may.
const TagUnlockSpawner* TagsOr(const TagUnlockSpawner* given) {
    // Smaller and higher than the shop's, so a tag stays on its own button inside a packed strip.
    static const TagUnlockSpawner builtIn = [] {
        TagUnlockSpawner tags = TagUnlockSpawner::Default();
        tags.anchoredPosition = Vector2(0, -38);
        tags.scale = 0.7f;
        return tags;
    }();
    return given ? given : &builtIn;
}

// False for tapping the current tool again and for a locked one. With a configured level of 3,
// levels 1 and 2 give false and 3 gives true.
bool WantsInterstitial(bool alreadySelected, bool unlocked) {
    return !alreadySelected && unlocked &&
           WoodturningLevel() >= RemoteConfigManager::Values().levelShowInterOnSelectTool.Value;
}

// `unlockedIds` is a pointer to member that names the profile list to extend, so one function
// serves the different kinds of item. `then` runs last, when the id is recorded and the button
// already unlocked, and may be empty.
void UnlockThen(World& world, ButtonUnlockBase& button, const std::string& placement,
                std::vector<std::string> UserData::*unlockedIds, std::function<void()> then) {
    if (!button.itemData) return;
    // The unlock may complete later, so the bare button pointer is used only while its object's
    // token holds.
    LifeToken life = button.gameObject().lifeToken();
    ButtonUnlockBase* b = &button;
    GameUtils::CommonCheckUnlock(
        world, button.itemData, placement,
        [life, b, unlockedIds, then = std::move(then)] {
            if (life.expired()) return;
            if (UserData::current) AddUnlockedId((*UserData::current).*unlockedIds, b->GetId());
            b->SetUnlocked(true);
            if (then) then();
        },
        WoodturningLevel());
}

void ShowInterstitialThen(World& world, const std::string& placement, std::function<void()> then) {
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(AdsManager::Instance(world), placement,
                                                            std::move(then), true, true);
}

}  // namespace PanelRules

}  // namespace ws
