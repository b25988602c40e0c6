#pragma once
// The shop's card for a decal pack. Bought, every decal of it joins the decal row for this panel;
// packs are sold afresh each time the shop opens, so a card always starts locked.
#include "core/catalogue/assets_data_cache.h"
#include "woodturning/panels/pack_card_view.h"

namespace ws {

class WoodturningDecalUIView;

class DecalPackView : public PackCardView {
public:
    static constexpr int unlockDecalCash = 1500;

    DecalPack decalPack;
    WoodturningDecalUIView* decalPaintButtonGroup = nullptr;

    void SetData(const DecalPack& pack);

protected:
    int Price() const override { return unlockDecalCash; }
    const char* Placement() const override;
    void Grant() override;
};

}  // namespace ws
