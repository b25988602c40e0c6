/*
 * Opens and closes popups, either at once through Show and Hide or with tweens, and builds the
 * frame and close button they share. The animated pair takes the panel, canvas group and
 * background that MakePopupFrame returns, and each of the three may be null. OnShown and OnHidden
 * are raised by the plain Show and Hide, not by the animated pair.
 */
#include "screens/popup_ui.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "screens/ui_kit.h"

namespace ws {

void PopupUI::Show() {
    gameObject().SetActive(true);
    // Raised after the switch, so a listener that asks IsShowing already gets true.
    if (OnShown) OnShown();
}

void PopupUI::Hide() {
    gameObject().SetActive(false);
    if (OnHidden) OnHidden();
}

bool PopupUI::IsShowing() const {
    return gameObject().activeSelf();
}

// Killing the panel's tweens also drops the hide's closing callback, so a popup reopened in
// mid-hide is not switched off a moment later.
void PopupUI::StopAnimations(RectTransform* rect, CanvasGroup* canvasGroup, UIImage* backgroundImage) {
    if (rect) Tweens::Kill(rect->transform());
    if (canvasGroup) Tweens::Kill(*canvasGroup);
    if (backgroundImage) Tweens::Kill(*backgroundImage);
}

void PopupUI::PlayShowAnimation(RectTransform* rect, CanvasGroup* canvasGroup, UIImage* backgroundImage,
                                float backgroundOpacity) {
    StopAnimations(rect, canvasGroup, backgroundImage);
    gameObject().SetActive(true);
    if (rect) {
        rect->transform().SetLocalScale(Vector3(kShowScaleFrom));
        Tweens::Scale(rect->transform(), 1.0f, kShowScaleSeconds).SetEase(Ease::OutBack);
    }
    if (canvasGroup) {
        // Input is held back until the fade ends. The group's alpha is not reset, so a show that
        // interrupts a hide carries on from the current value without a jump.
        canvasGroup->interactable = false;
        Tweens::Fade(*canvasGroup, 1.0f, kShowFadeSeconds).OnComplete([canvasGroup] {
            canvasGroup->interactable = true;
        });
    }
    if (backgroundImage) {
        backgroundImage->color.a = 0;
        Tweens::Fade(*backgroundImage, backgroundOpacity, kShowFadeSeconds);
    }
}

void PopupUI::PlayHideAnimation(RectTransform* rect, CanvasGroup* canvasGroup, UIImage* backgroundImage) {
    StopAnimations(rect, canvasGroup, backgroundImage);
    GameObject* self = &gameObject();
    // Turns interactable back on once the popup is off, so that it is not left refusing input when
    // something other than the animation opens it.
    auto finish = [self, canvasGroup] {
        self->SetActive(false);
        if (canvasGroup) canvasGroup->interactable = true;
    };
    if (canvasGroup) {
        canvasGroup->interactable = false;
        Tweens::Fade(*canvasGroup, 0.0f, kHideFadeSeconds);
    }
    if (backgroundImage) {
        backgroundImage->color.a = kHideBackgroundFrom;
        Tweens::Fade(*backgroundImage, 0.0f, kHideFadeSeconds);
    }
    if (rect) {
        // The shrink starts from full size even when the show's scale tween was cut short.
        rect->transform().SetLocalScale(Vector3(1));
        Tweens::Scale(rect->transform(), kHideScaleTo, kHideScaleSeconds)
            .SetEase(Ease::OutBack)
            .OnComplete(finish);
    } else {
        // The scale tween is what carries `finish`; with no panel to scale, the popup is switched
        // off at once.
        finish();
    }
}

PopupFrame MakePopupFrame(World& world, Transform* parent, const std::string& name, int sortingOrder,
                          Vector2 size, TextKey title) {
    PopupFrame frame;
    frame.canvas = &UIKit::MakeCanvas(world, parent, name, sortingOrder);
    Transform* root = &frame.canvas->transform();
    // The group sits on the canvas itself, so its alpha covers the dimmer as well as the panel.
    frame.canvasGroup = &frame.canvas->gameObject().AddComponent<CanvasGroup>();
    frame.backgroundImage = &UIKit::MakeDimmer(world, root);
    frame.main = &UIKit::MakeRect(world, root, "Main", Vector2(0), size);
    Transform* panel = &frame.main->transform();
    UIKit::MakePanel(world, panel, "Card", Vector2(0), size, Palette::paper);
    // Places the header just inside the card's top edge: for a height of 1200 its centre is at 520
    // and its top at 595, 5 units below the edge.
    UIImage& header = UIKit::MakePanel(world, panel, "Header", Vector2(0, size.y / 2 - 80),
                                       Vector2(size.x * 0.7f, 150), Palette::wood);
    header.raycastTarget = false;
    UIKit::MakeLabel(world, header.transform().parent(), title, 76, Colors::White);
    return frame;
}

Button& MakePopupCloseButton(World& world, Transform* parent, const std::string& name, Vector2 center) {
    Button& close =
        UIKit::MakeButton(world, parent, name, center, Vector2(130, 130), Palette::orange, "\u2715", 68);
    auto* face = close.gameObject().GetComponent<UIImage>();
    // The round sprite is drawn whole instead of sliced, and the square 130 by 130 size keeps it a
    // circle.
    face->sprite = world.Get<UIKitSprites>().circle();
    face->type = ImageType::Simple;
    return close;
}

}  // namespace ws
