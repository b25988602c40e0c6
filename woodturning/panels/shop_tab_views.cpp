/*
 * Fills the shop's colour and decal columns once, at Start, from cards already listed in `views`.
 * Each tab sizes its scroll content, hands every card the panels its purchases go to and the set
 * it sells, then links the cards so that one sale refreshes them all.
 */
#include "woodturning/panels/shop_tab_views.h"

#include "core/catalogue/assets_data_cache.h"
#include "engine/ui/rect_transform.h"
#include "woodturning/panels/color_palette_view.h"
#include "woodturning/panels/decal_pack_view.h"

namespace ws {

namespace {

template <class View>
void SizeColumn(RectTransform* content, const std::vector<View*>& views, float padding) {
    if (!content || views.empty()) return;
    const int n = static_cast<int>(views.size());
    const float viewHeight = views.front()->gameObject().template GetComponent<RectTransform>()->sizeDelta.y;
    // Takes the first card's height for all: three cards of 200 with padding 50 give 600 + 100 =
    // 700.
    content->sizeDelta.y = n * viewHeight + padding * (n - 1);
}

template <class View>
void RefreshAllOnUnlock(const std::vector<View*>& views) {
    // Each handler holds its own copy of the list, so a card added to `views` later is not
    // refreshed.
    for (View* view : views)
        view->OnUnlocked = [views] {
            for (View* other : views) other->UpdateButtons();
        };
}

}  // namespace

void ColorTabview::Start() {
    SizeColumn(content, views, padding);
    AssetsDataCache& cache = AssetsDataCache::Instance(world());
    for (size_t k = 0; k < views.size(); ++k) {
        views[k]->colorPaintButtonGroup = colorPaintButtonGroup;
        views[k]->patternColorPaintButtonGroup = patternColorPaintButtonGroup;
        // A card whose number the cache lacks gets no data but still counts in the column's
        // height.
        if (const ColorPalette* palette = cache.GetColorPalette(static_cast<int>(k) + 1))
            views[k]->SetData(*palette);
    }
    RefreshAllOnUnlock(views);
}

void DecalTabView::Start() {
    SizeColumn(content, views, padding);
    AssetsDataCache& cache = AssetsDataCache::Instance(world());
    for (size_t k = 0; k < views.size(); ++k) {
        views[k]->decalPaintButtonGroup = decalPaintButtonGroup;
        if (const DecalPack* pack = cache.GetDecalPack(static_cast<int>(k) + 1)) views[k]->SetData(*pack);
    }
    RefreshAllOnUnlock(views);
}

}  // namespace ws
