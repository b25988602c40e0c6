/*
 * Each shortcut wraps one field of a UI component in a getter and a setter and passes them to On,
 * which starts the tween in the component's world. The lambdas hold the component by reference, so
 * the SetTarget call in On is what keeps them from running after it is gone.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"

namespace ws::Tweens {

namespace {
// Callers spell out T because it can't be deduced from a lambda passed as a std::function; C is
// deduced.
template <class T, class C>
Tween On(C& c, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return To<T>(c.world(), std::move(get), std::move(set), to, duration).SetTarget(c);
}
}  // namespace

Tween Fade(Graphic& g, float toAlpha, float duration) {
    return On<float>(
        g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, toAlpha, duration);
}

Tween Fade(CanvasGroup& group, float toAlpha, float duration) {
    return On<float>(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, toAlpha, duration);
}

// Writes alpha as well, so it competes with a Fade running on the same graphic.
Tween ColorTo(Graphic& g, Color to, float duration) {
    return On<Color>(
        g, [&g] { return g.color; }, [&g](Color c) { g.color = c; }, to, duration);
}

Tween FillAmount(UIImage& image, float to, float duration) {
    return On<float>(
        image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, to,
        duration);
}

Tween AnchorPos(RectTransform& rt, Vector2 to, float duration) {
    return On<Vector2>(
        rt, [&rt] { return rt.anchoredPosition; }, [&rt](Vector2 p) { rt.anchoredPosition = p; }, to,
        duration);
}

Tween SizeDelta(RectTransform& rt, Vector2 to, float duration) {
    return On<Vector2>(
        rt, [&rt] { return rt.sizeDelta; }, [&rt](Vector2 s) { rt.sizeDelta = s; }, to, duration);
}

}  // namespace ws::Tweens
