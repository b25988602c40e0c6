/*
 * Switches the lock and selection looks of a shop button on and off, with a sound on a fresh
 * unlock and a short pop on selection. Both classes only display what they are told: the lock and
 * choice rules are applied by the caller.
 */
#include "screens/shop/skin_view.h"

#include "core/audio/audio_utils.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace ws {

void SkinView::SetUnlocked(bool flag, bool sfx) {
    // Compared with the old value before it is overwritten, so a repeated SetUnlocked(true) with
    // sound plays only one chime.
    const bool gained = flag && !unlocked;
    unlocked = flag;
    if (buttonUnlockAds) buttonUnlockAds->SetActive(!flag);
    if (gained && sfx && unlockSFX) AudioUtils::PlayUnlockAds();
}

void SkinView::SetSelected(bool flag) {
    if (buttonImageSelect) buttonImageSelect->gameObject().SetActive(flag);
}

void TableView::SetUnlocked(bool flag, bool playsfx) {
    const bool gained = flag && !unlocked;
    unlocked = flag;
    if (lockObject) lockObject->SetActive(!flag);
    if (gained && playsfx && unlockSFXClip) AudioUtils::PlayUnlockCoin();
}

void TableView::SetSelected(bool flag, bool playAnim) {
    if (flag == isSelected) return;
    isSelected = flag;
    if (!flag) {
        // A pop may be halfway, say at 1.03; it is stopped before the scale is reset, or it would
        // go on changing it.
        Tweens::Kill(transform());
        transform().SetLocalScale(Vector3(1));
        return;
    }
    if (selectRectTransform && rectTransform)
        selectRectTransform->anchoredPosition = rectTransform->anchoredPosition;
    if (playAnim) {
        Transform& t = transform();
        Tweens::Kill(t);
        t.SetLocalScale(Vector3(1));
        // The curve runs 0, 1, 0 with its peak at 0.4, so the scale reaches 1.05 after 0.14 s and
        // is back at 1 after 0.35 s.
        Tweens::Scale(t, Vector3(kSelectScale, kSelectScale, 1), kSelectSeconds).SetEase(selectScaleCurve);
    }
}

}  // namespace ws
