/*
 * Drives the look of one chest with tweens: an endless bob while closed, a single punch as the lid
 * goes, then a coin amount fading in. Opening and showing the coins are separate calls, so the
 * caller sets the pause between them.
 */
#include "screens/reward_chest/chest_item.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

void ChestItem::ResetState() {
    open_ = false;
    if (rewardCanvasGroup) {
        Tweens::Kill(*rewardCanvasGroup);
        rewardCanvasGroup->alpha = 0;
        rewardCanvasGroup->gameObject().SetActive(false);
    }
    if (lid) lid->SetActive(true);
    Play(kIdleClip);
}

void ChestItem::PlayAnimation() {
    open_ = true;
    Play(kOpenClip);
}

void ChestItem::Play(const std::string& clip) {
    clip_ = clip;
    if (!body) return;
    // The bob loops until killed. Resetting the scale as well keeps the punch from starting at
    // some mid-bob size such as 1.02.
    Tweens::Kill(*body);
    body->SetLocalScale(Vector3(1));
    if (clip == kIdleClip) {
        Tweens::Scale(*body, 1.04f, 0.9f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    } else {
        if (lid) lid->SetActive(false);
        Tweens::PunchScale(*body, Vector3(0.18f), 0.4f);
    }
}

void ChestItem::ShowCoinReward(int amount, bool isBigCoin) {
    if (coinBigIcon) coinBigIcon->SetActive(isBigCoin);
    if (coinNormalIcon) coinNormalIcon->SetActive(!isBigCoin);
    if (textCoin) textCoin->text = std::to_string(amount);
    if (rewardCanvasGroup) {
        rewardCanvasGroup->gameObject().SetActive(true);
        // Starts from clear so the fade is seen in full.
        rewardCanvasGroup->alpha = 0;
        Tweens::Fade(*rewardCanvasGroup, 1, kRewardFadeSeconds);
    }
}

}  // namespace ws
