#pragma once
// The shop's card for a colour palette. Bought, the palette's id is kept in the profile and every
// colour of it joins the spray and pattern colour rows; a palette the profile lists starts bought.
#include "core/catalogue/assets_data_cache.h"
#include "woodturning/panels/pack_card_view.h"

namespace ws {

class WoodturningPatternUIView;
class WoodturningSprayUIView;

class ColorPaletteView : public PackCardView {
public:
    static constexpr int unlockColorCash = 1500;

    ColorPalette colorPalette;
    // Either may be null.
    WoodturningSprayUIView* colorPaintButtonGroup = nullptr;
    WoodturningPatternUIView* patternColorPaintButtonGroup = nullptr;

    // Fills the card: name, swatches, and bought or not from the profile.
    void SetData(const ColorPalette& palette);

protected:
    int Price() const override { return unlockColorCash; }
    const char* Placement() const override;
    void Grant() override;
};

}  // namespace ws
