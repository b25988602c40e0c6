/*
 * Each frame, after the updates, converts the banner's height from pixels to canvas units and
 * shifts the row by the change since the last frame.
 */
#include "screens/avoid_banner.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/ads_manager.h"

namespace ws {

namespace {

const Canvas* RootCanvasOf(Transform& t) {
    const Canvas* root = nullptr;
    for (Transform* at = &t; at; at = at->parent())
        if (const Canvas* c = at->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace

void AvoidBanner::LateUpdate() {
    const AdsManager* ads = AdsManager::instance();
    const Canvas* canvas = RootCanvasOf(transform());
    const float pixels = ads ? ads->BottomBannerHeightInPixels() : 0;
    const float scale = canvas ? canvas->scaleFactor() : 0;
    // 150 pixels at a scale factor of 1.5 make 100 units. Without a usable canvas scale the band
    // is 0 and the row comes down.
    const float band = scale > 0 ? pixels / scale : 0;
    if (band == raised_) return;
    RectTransform::Of(gameObject()).anchoredPosition.y += band - raised_;
    raised_ = band;
}

}  // namespace ws
