/*
 * Fades a full-screen white image in and out and tells the caller when each fade ends. Show and
 * Hide work on the same image, so each one first kills the fade still running on it.
 */
#include "screens/transition_image.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "screens/ui_kit.h"

namespace ws {

Tween TransitionImage::Show(float duration, std::function<void()> OnComplete) {
    if (!image) {
        Log::Warning("TransitionImage has no image; the fade is skipped");
        // The callback still runs without an image, so whatever waits for the fade goes on.
        if (OnComplete) OnComplete();
        return {};
    }
    // A fade still running (a hide that would switch the image off at its end) gives way.
    Tweens::Kill(*image);
    image->gameObject().SetActive(true);
    image->color = Color(1, 1, 1, 0);
    return Tweens::Fade(*image, 1.0f, duration).OnComplete([done = std::move(OnComplete)] {
        if (done) done();
    });
}

// Unlike Show, this sets no starting alpha, so a half-finished fade in isn't pushed to full white
// first.
Tween TransitionImage::Hide(float duration, std::function<void()> OnComplete) {
    if (!image) {
        if (OnComplete) OnComplete();
        return {};
    }
    Tweens::Kill(*image);
    UIImage* target = image;
    return Tweens::Fade(*image, 0.0f, duration).OnComplete([target, done = std::move(OnComplete)] {
        // Switched off before the callback: if that calls Show, the image it activates must not be
        // turned off again afterwards.
        target->gameObject().SetActive(false);
        if (done) done();
    });
}

TransitionImage& MakeTransitionImage(World& world, Transform* parent, int sortingOrder) {
    Canvas& canvas = UIKit::MakeCanvas(world, parent, "Transition Image", sortingOrder);
    auto& transition = canvas.gameObject().AddComponent<TransitionImage>();
    RectTransform& rect = UIKit::MakeStretched(world, &canvas.transform(), "Image");
    transition.image = &rect.gameObject().AddComponent<UIImage>();
    transition.image->color = Color(1, 1, 1, 0);
    transition.image->raycastTarget = true;
    rect.gameObject().SetActive(false);
    return transition;
}

}  // namespace ws
