#pragma once
// The shop's card for a decal pack. Bought, the pack's id is kept in the profile (among the decal
// unlocks) and every decal of it joins the decal row; a pack the profile lists starts bought, and
// its decals come back with every new row.
#include "core/catalogue/assets_data_cache.h"
#include "woodturning/panels/pack_card_view.h"

namespace ws {

class WoodturningDecalUIView;

class DecalPackView : public PackCardView {
public:
    static constexpr int unlockDecalCash = 1500;

    DecalPack decalPack;
    WoodturningDecalUIView* decalPaintButtonGroup = nullptr;

    // Fills the card: name, the pack's pictures, and bought or not from the profile.
    void SetData(const DecalPack& pack);

protected:
    int Price() const override { return unlockDecalCash; }
    const char* Placement() const override;
    void Grant() override;
};

}  // namespace ws
