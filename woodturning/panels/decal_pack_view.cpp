#include "woodturning/panels/decal_pack_view.h"

#include "services/ad_placements.h"
#include "woodturning/decal/decal_panel.h"

namespace ws {

const char* DecalPackView::Placement() const {
    return AdPlacements::Placement_UnlockDecal;
}

void DecalPackView::SetData(const DecalPack& pack) {
    decalPack = pack;
    isUnlocked = false;
    ShowCard(pack.name, false);
}

void DecalPackView::Grant() {
    if (decalPaintButtonGroup) decalPaintButtonGroup->AddPack(decalPack.id);
}

}  // namespace ws
