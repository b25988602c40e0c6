/*
 * Runs the peel hint with two separate tweens: a loop that moves and fades the hand image, and a
 * single fade of the whole group when the hint is hidden. As the hand and the group each have
 * their own alpha, the loop can go on while the group fades out.
 */
#include "carving/spray/tutorial_curl.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "screens/ui_kit.h"

namespace ws {

void TutorialCurl::Show(Vector2 startPosition) {
    isShowing_ = true;
    // A fade still running from `Hide` would switch the object off when it completes, in the
    // middle of the new showing.
    fadeTween_.Kill();
    moveTween_.Kill();
    gameObject().SetActive(true);
    if (canvasGroup) canvasGroup->alpha = 1;
    SetPosition(startPosition);
}

void TutorialCurl::SetPosition(Vector2 startPosition) {
    if (!rectTransform || !imageHand) return;
    moveTween_.Kill();
    RectTransform* rect = rectTransform;
    UIImage* hand = imageHand;
    TweenSequence loop = Tweens::NewSequence(world());
    // Placing the hand inside the loop brings it back to the corner each round. A round takes 0.4
    // + 1.5 + 0.4 + 0.5 = 2.8 s.
    loop.AppendCallback([rect, hand, startPosition] {
        rect->anchoredPosition = startPosition;
        hand->color.a = 0;
    });
    loop.Append(Tweens::Fade(*hand, 1, kHandFadeSeconds));
    loop.Append(Tweens::AnchorPos(*rect, startPosition + kDrag, kDragSeconds).SetEase(Ease::InOutSine));
    loop.Append(Tweens::Fade(*hand, 0, kHandFadeSeconds));
    loop.AppendInterval(kHoldSeconds);
    loop.SetLoops(-1);
    loop.SetTarget(*this);
    moveTween_ = loop;
}

void TutorialCurl::Hide(bool withAnimation) {
    // Cleared before the fade begins, so `IsShowing` is already false while the hint is still
    // fading.
    isShowing_ = false;
    fadeTween_.Kill();
    // With no group to fade, or on an object that is not active, the hint is switched off at once.
    if (!withAnimation || !canvasGroup || !gameObject().activeInHierarchy()) {
        if (canvasGroup) canvasGroup->alpha = 0;
        moveTween_.Kill();
        gameObject().SetActive(false);
        return;
    }
    fadeTween_ = Tweens::Fade(*canvasGroup, 0, fadeDuration).SetTarget(*this).OnComplete([this] {
        moveTween_.Kill();
        gameObject().SetActive(false);
    });
}

TutorialCurl& MakeTutorialCurl(World& world, Transform* parent) {
    RectTransform& root = UIKit::MakeRect(world, parent, "Tutorial Curl", {0, 0}, {130, 130});
    // The positions `ShowHintAtCorner` works out count from the bottom middle, so this anchor and
    // that sum must change together.
    root.anchorMin = root.anchorMax = {0.5f, 0};
    auto& group = root.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    auto& hand = root.gameObject().AddComponent<UIImage>();
    hand.sprite = world.Get<UIKitSprites>().circle();
    hand.color = Color(1, 1, 1, 0.85f);
    hand.raycastTarget = false;
    auto& curl = root.gameObject().AddComponent<TutorialCurl>();
    curl.canvasGroup = &group;
    curl.rectTransform = &root;
    curl.imageHand = &hand;
    root.gameObject().SetActive(false);
    return curl;
}

}  // namespace ws
