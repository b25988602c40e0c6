/*
 * Fills a row of decal buttons once and hands the chosen decal's texture to the painter.
 * Initialize adds the catalogue's decals, then those of unlocked packs, then the button for more,
 * and picks the first usable one. Clicks go through SelectDecalButton, which applies an unlocked
 * decal directly and sends a locked one through the unlock rules; both routes end in Apply, which
 * alone changes selectedButton. decalCount is the next free place in the row, shared by the code
 * that adds decals and the code that places the last button.
 */
#include "woodturning/decal/decal_panel.h"

#include "core/catalogue/assets_data_cache.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/steps/panel_buttons.h"
#include "services/ad_placements.h"
#include "woodturning/level/panel_rules.h"
#include "woodturning/painting/painter.h"

namespace ws {

void WoodturningDecalUIView::OnEnable() {
    Initialize();
    // Coming back to the panel re-applies the choice, as a new level's brush may have been reset.
    if (selectedButton) Apply(*selectedButton);
}

void WoodturningDecalUIView::Initialize() {
    // The flag is set only once the row has its content, so a call that comes too early can be
    // repeated.
    if (initialized || !row.content) return;
    initialized = true;
    UserData& user = PanelRules::Profile();
    const int level = PanelRules::WoodturningLevel();
    for (const auto& item : ItemDataCollection::Instance(world()).itemDataDecals) {
        std::shared_ptr<Texture2D> texture = item->decalSprite.Get();
        auto& button = PanelButtons::AddDecal(world(), row, item->id, decalCount++,
                                              texture ? Sprite::FromTexture(texture) : nullptr);
        button.itemData = item.get();
        // The button's address is captured by value, as the reference ends with each pass of the
        // loop.
        button.button->onClick.Add([this, b = &button] { SelectDecalButton(b); });
        SetUnlockStateAtStart(button, item->id, item.get(), user.unlockedDecalIds, level,
                              PanelRules::TagsOr(tagUnlockSpawner));
    }
    // The unlocked ids can name single decals as well as packs; an id with no pack in the cache is
    // passed over here.
    if (AssetsDataCache* cache = AssetsDataCache::instance())
        for (const std::string& id : user.unlockedDecalIds)
            if (cache->GetDecalPack(id)) AddPack(id);
    AddMoreButton();
    // The cast relies on the row's list holding decal buttons only. The button picked is already
    // unlocked, so opening the panel never starts an unlock.
    for (ButtonUnlockTinted* b : row.buttons) {
        auto* decal = static_cast<ButtonSelectDecal*>(b);
        if (decal->IsUnlocked() && decal->GetDecal()) {
            SelectDecalButton(decal);
            return;
        }
    }
    Log::Warning("No decal the player may use; taps stamp nothing");
}

void WoodturningDecalUIView::SetOnMoreDecals(std::function<void()> open) {
    onMoreDecals = std::move(open);
    // A callback set before Initialize gets its button there; one set later gets it here.
    if (initialized) AddMoreButton();
}

void WoodturningDecalUIView::AddMoreButton() {
    if (moreButton || !onMoreDecals) return;
    // The member is read at the click, so a callback replaced later works without a new button.
    moreButton = &PanelButtons::AddMoreButton(world(), row, "Button More Decals", decalCount, 0,
                                              [this] { onMoreDecals(); });
}

void WoodturningDecalUIView::AddPack(const std::string& packId) {
    AssetsDataCache* cache = AssetsDataCache::instance();
    const DecalPack* pack = cache ? cache->GetDecalPack(packId) : nullptr;
    if (!pack) return;
    for (size_t k = 0; k < pack->sprites.size(); ++k)
        AddPackDecal(packId + "_" + std::to_string(k), pack->sprites[k].Get());
}

ButtonSelectDecal* WoodturningDecalUIView::AddPackDecal(const std::string& id,
                                                        std::shared_ptr<Texture2D> texture) {
    // Adding the same pack twice finds the buttons by name and makes no duplicates.
    for (ButtonUnlockTinted* b : row.buttons)
        if (b->gameObject().name() == id) return static_cast<ButtonSelectDecal*>(b);
    // A missing sprite takes no place in the row, yet the others keep their numbers: the third
    // sprite of "stars" is "stars_2" either way.
    if (!texture) return nullptr;
    auto& button = PanelButtons::AddDecal(world(), row, id, decalCount++, Sprite::FromTexture(texture));
    button.SetUnlocked(true);
    // The new decal took the last button's place: with 10 decals that button stood at 10, the
    // decal goes there and the button moves to 11.
    if (moreButton) PanelButtons::PlaceMoreButton(row, *moreButton, decalCount, 0);
    button.button->onClick.Add([this, b = &button] { SelectDecalButton(b); });
    return &button;
}

void WoodturningDecalUIView::SelectDecalButton(ButtonSelectDecal* button) {
    if (!button) return;
    if (button->IsUnlocked()) {
        Apply(*button);
        return;
    }
    // The old choice stays selected until the unlock rules run the callback.
    PanelRules::UnlockThen(world(), *button, AdPlacements::Placement_UnlockDecal, &UserData::unlockedDecalIds,
                           [this, button] { Apply(*button); });
}

void WoodturningDecalUIView::Apply(ButtonSelectDecal& button) {
    // A button without a decal leaves the present choice and the brush alone.
    if (!button.GetDecal()) return;
    if (selectedButton && selectedButton != &button) selectedButton->SetSelected(false);
    selectedButton = &button;
    button.SetSelected(true);
    if (painter) painter->SetTexture(button.GetDecal()->texture);
}

}  // namespace ws
