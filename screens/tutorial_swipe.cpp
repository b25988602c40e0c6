/*
 * Runs the swipe hint with two tweens: one fades the group, the other moves the fingertip and
 * repeats until killed. A fading Hide stops the movement only when the fade has ended, so the
 * finger keeps moving while it disappears. The path, scales and speed are read when a swing
 * starts, so they have to be set before Show.
 */
#include "screens/tutorial_swipe.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world.h"
#include "screens/ui_kit.h"

namespace ws {

void TutorialSwipe::Show(bool withAnimation) {
    showing_ = true;
    // Stops a fade-out still under way, whose end would otherwise switch the object off again
    // after this Show.
    fade_.Kill();
    gameObject().SetActive(true);
    StartSwing();
    if (!group) return;
    if (!withAnimation) {
        group->alpha = 1;
        return;
    }
    group->alpha = 0;
    fade_ = Tweens::Fade(*group, 1, kFadeSeconds).SetTarget(*this);
}

void TutorialSwipe::Hide(bool withAnimation) {
    showing_ = false;
    fade_.Kill();
    // Without a group there is nothing to fade, and a hint that is not active in the scene has no
    // fade to show.
    if (!withAnimation || !group || !gameObject().activeInHierarchy()) {
        swing_.Kill();
        gameObject().SetActive(false);
        return;
    }
    fade_ = Tweens::Fade(*group, 0, kFadeSeconds).SetTarget(*this).OnComplete([this] {
        swing_.Kill();
        gameObject().SetActive(false);
    });
}

// The factor k is 2 / (3 - 1) = 1 at t = 0 and 2 / (3 + 1) = 0.5 at pi / 2. At pi / 4 it is 2/3,
// which gives about (0.47 * scaleX, 0.33 * scaleY).
Vector2 TutorialSwipe::FigureEightAt(float t, float scaleX, float scaleY) {
    const float k = 2 / (3 - std::cos(2 * t));
    return {std::cos(t) * k * scaleX, std::sin(2 * t) * k * 0.5f * scaleY};
}

void TutorialSwipe::StartSwing() {
    // A swing still running, as when Show interrupts a fade-out, carries on from where it is.
    if (!finger || swing_.IsActive()) return;
    RectTransform* rect = finger;
    const Vector2 home = fingerHome;
    if (path == SwipePath::FigureEight) {
        const float sx = scaleX, sy = scaleY;
        // The getter and setter share this angle, since the finger's position does not tell which
        // way it is passing through the crossing.
        auto t = std::make_shared<float>(0.0f);
        rect->anchoredPosition = home + FigureEightAt(0, sx, sy);
        // The path closes after 2 pi, so restarting there shows no jump. The floor on speedScale
        // keeps the duration finite and positive when the speed is zero or less.
        swing_ = Tweens::To<float>(
                     world(), [t] { return *t; },
                     [t, rect, home, sx, sy](float v) {
                         *t = v;
                         rect->anchoredPosition = home + FigureEightAt(v, sx, sy);
                     },
                     2 * kPi, 2 * kPi / std::max(speedScale, 0.01f))
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Restart)
                     .SetTarget(*this);
        return;
    }
    // Starts 220 units left of home and reaches 220 units right of it in 0.9 seconds, then goes
    // back the same way.
    rect->anchoredPosition = {home.x - kSwing, home.y};
    swing_ = Tweens::To<float>(
                 world(), [rect] { return rect->anchoredPosition.x; },
                 [rect](float x) { rect->anchoredPosition.x = x; }, home.x + kSwing, 0.9f)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetTarget(*this);
}

TutorialSwipe& MakeTutorialSwipe(World& world, Transform* parent, Vector2 center, TextKey caption) {
    RectTransform& root = UIKit::MakeRect(world, parent, "Tutorial Swipe", center, {700, 320});
    auto& group = root.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    RectTransform& label = UIKit::MakeRect(world, &root.transform(), "Label", {0, -110}, {700, 90});
    UIKit::MakeLabel(world, &label.transform(), caption, 64, Palette::paper).raycastTarget = false;
    RectTransform& finger = UIKit::MakeRect(world, &root.transform(), "Fingertip", {0, 40}, {130, 130});
    auto& dot = finger.gameObject().AddComponent<UIImage>();
    dot.sprite = world.Get<UIKitSprites>().circle();
    dot.color = Color(1, 1, 1, 0.85f);
    dot.raycastTarget = false;
    auto& swipe = root.gameObject().AddComponent<TutorialSwipe>();
    swipe.group = &group;
    swipe.finger = &finger;
    swipe.fingerHome = finger.anchoredPosition;
    root.gameObject().SetActive(false);
    return swipe;
}

}  // namespace ws
