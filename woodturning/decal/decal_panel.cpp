#include "woodturning/decal/decal_panel.h"

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "woodturning/painting/painter.h"

namespace ws {

void WoodturningDecalUIView::OnEnable() {
    Initialize();
    // Coming back to the panel re-applies the choice, as a new level's brush may have been reset.
    if (selectedButton && painter) painter->SetTexture(selectedButton->GetDecal()->texture);
}

void WoodturningDecalUIView::Initialize() {
    if (initialized || !row.content) return;
    initialized = true;
    UserData::Load(false);
    UserData& user = *UserData::current;
    int column = 0;
    for (const auto& item : ItemDataCollection::Instance(world()).itemDataDecals) {
        // Locked decals are left out until the panels learn to sell them.
        if (!IsUnlockedAtStart(item->id, item.get(), user.unlockedDecalIds, user.woodturningLevel)) continue;
        std::shared_ptr<Texture2D> texture = item->decalSprite.Get();
        if (!texture) continue;
        auto& button = AddItemButton<ButtonSelectDecal>(world(), row, item->id, column++, 0);
        button.itemData = item.get();
        button.SetUnlocked(true);
        auto& look = button.transform().Find("Look")->gameObject().AddComponent<UIImage>();
        look.raycastTarget = false;
        look.preserveAspect = true;
        button.decalImage = &look;
        button.SetDecal(Sprite::FromTexture(texture));
        button.button->onClick.Add([this, b = &button] { SelectDecalButton(b); });
    }
    if (row.buttons.empty()) {
        Log::Warning("No decal the player may use; taps stamp nothing");
        return;
    }
    SelectDecalButton(static_cast<ButtonSelectDecal*>(row.buttons.front()));
}

void WoodturningDecalUIView::SelectDecalButton(ButtonSelectDecal* button) {
    if (!button || !button->IsUnlocked() || !button->GetDecal()) return;
    if (selectedButton) selectedButton->SetSelected(false);
    selectedButton = button;
    button->SetSelected(true);
    if (painter) painter->SetTexture(button->GetDecal()->texture);
}

}  // namespace ws
