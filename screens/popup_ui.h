#pragma once
// What every popup shares: showing and hiding its object with callbacks, and the pop-in and
// pop-out animations of its panel, canvas group and dim backdrop.
#include <functional>
#include <string>

#include "core/locale/texts.h"
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
class UIImage;
class World;

class PopupUI : public Component {
public:
    static constexpr float kShowScaleFrom = 0.8f;
    static constexpr float kShowScaleSeconds = 0.4f;
    static constexpr float kShowFadeSeconds = 0.2f;
    static constexpr float kHideScaleTo = 0.85f;
    static constexpr float kHideScaleSeconds = 0.2f;
    static constexpr float kHideFadeSeconds = 0.12f;
    static constexpr float kHideBackgroundFrom = 0.75f;

    std::function<void()> OnShown;
    std::function<void()> OnHidden;

    // Activates the popup's object, then raises OnShown.
    virtual void Show();
    // Deactivates it, then raises OnHidden.
    virtual void Hide();

    bool IsShowing() const;

    // The panel pops in from 0.8 with an overshoot while the group and the backdrop fade in; the
    // popup takes no taps until its group is opaque. Any part may be null.
    void PlayShowAnimation(RectTransform* rect, CanvasGroup* canvasGroup, UIImage* backgroundImage,
                           float backgroundOpacity);
    // The panel shrinks to 0.85 while everything fades out; the object goes inactive at the end.
    void PlayHideAnimation(RectTransform* rect, CanvasGroup* canvasGroup, UIImage* backgroundImage);

private:
    // A new animation replaces the one still running, so a hide that ends late can never switch
    // off a popup that was shown again meanwhile.
    void StopAnimations(RectTransform* rect, CanvasGroup* canvasGroup, UIImage* backgroundImage);
};

// What every popup is made of: its own canvas with a canvas group, the dim backdrop, and the main
// panel (a paper card of `size` under a wood header reading `title`) that pops in and out.
struct PopupFrame {
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;
    RectTransform* main = nullptr;
};
PopupFrame MakePopupFrame(World& world, Transform* parent, const std::string& name, int sortingOrder,
                          Vector2 size, TextKey title);
// The round close button for a popup's upper right corner.
Button& MakePopupCloseButton(World& world, Transform* parent, const std::string& name, Vector2 center);

}  // namespace ws
