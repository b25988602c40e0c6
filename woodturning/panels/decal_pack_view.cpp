/*
 * Ties one decal pack to a shop card. SetData fills the pictures and reads ownership from the
 * profile; Grant, called from the base class's Unlock, records the pack and passes it to the decal
 * row.
 */
#include "woodturning/panels/decal_pack_view.h"

#include <algorithm>

#include "core/profile/user_data.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "services/ad_placements.h"
#include "woodturning/decal/decal_panel.h"

namespace ws {

const char* DecalPackView::Placement() const {
    return AdPlacements::Placement_UnlockDecal;
}

void DecalPackView::SetData(const DecalPack& pack) {
    decalPack = pack;
    for (size_t k = 0; k < images.size(); ++k) {
        if (!images[k]) continue;
        std::shared_ptr<Texture2D> picture = k < pack.sprites.size() ? pack.sprites[k].Get() : nullptr;
        // Slots beyond the pack's pictures, or whose picture is missing, are switched off.
        images[k]->gameObject().SetActive(picture != nullptr);
        if (picture) images[k]->sprite = Sprite::FromTexture(picture);
    }
    const auto* ids = UserData::current ? &UserData::current->unlockedDecalIds : nullptr;
    // Must be settled before ShowCard, which picks badge or buttons from it.
    isUnlocked = ids && std::find(ids->begin(), ids->end(), pack.id) != ids->end();
    ShowCard(pack.name, false);
}

void DecalPackView::Grant() {
    // No save here: Unlock saves right after Grant.
    if (UserData* profile = UserData::current.get()) {
        auto& ids = profile->unlockedDecalIds;
        if (std::find(ids.begin(), ids.end(), decalPack.id) == ids.end()) ids.push_back(decalPack.id);
    }
    if (decalPaintButtonGroup) decalPaintButtonGroup->AddPack(decalPack.id);
}

}  // namespace ws
