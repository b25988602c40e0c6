/*
 * Shows one colour palette as a card, and on a grant records the palette in the player's profile
 * and hands its colours to the paint and pattern button groups.
 */
#include "woodturning/panels/color_palette_view.h"

#include <algorithm>

#include "core/audio/audio_utils.h"
#include "core/profile/user_data.h"
#include "engine/ui/ui_image.h"
#include "screens/steps/bought_colors.h"
#include "services/ad_placements.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/spray/woodturning_spray_ui_view.h"

namespace ws {

const char* ColorPaletteView::Placement() const {
    return AdPlacements::Placement_UnlockColor;
}

void ColorPaletteView::SetData(const ColorPalette& palette) {
    colorPalette = palette;
    // Images past the end of a shorter palette keep the colour they had.
    for (size_t k = 0; k < images.size(); ++k)
        if (images[k] && k < palette.colors.size()) images[k]->color = palette.colors[k];
    const auto* ids = UserData::current ? &UserData::current->unlockedColorIds : nullptr;
    // Having no current profile counts as locked.
    isUnlocked = ids && std::find(ids->begin(), ids->end(), palette.id) != ids->end();
    // A fresh card offers coins; only after a purchase do the cards weigh the purse.
    ShowCard(palette.name, true);
}

void ColorPaletteView::Grant() {
    if (UserData* profile = UserData::current.get()) {
        auto& ids = profile->unlockedColorIds;
        // Looked up first, so granting twice stores the id once.
        if (std::find(ids.begin(), ids.end(), colorPalette.id) == ids.end()) ids.push_back(colorPalette.id);
    }
    for (const BoughtColor& c : BoughtColors::OfPalette(colorPalette.id, colorPalette.colors)) {
        // Either group may be unset and is then skipped. The colours are those of the palette
        // SetData stored last.
        if (colorPaintButtonGroup) colorPaintButtonGroup->AddBoughtColor(c.id, c.color);
        if (patternColorPaintButtonGroup) patternColorPaintButtonGroup->AddColor(c.id, c.color);
    }
    AudioUtils::PlayUnlockCoin();
}

}  // namespace ws
