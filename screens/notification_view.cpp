/*
 * Plays each message as four tweens on one panel: a scale and a fade in, then, after a shared
 * delay, a lift and a fade out. While it lives, the view is registered in
 * GameUtils::notificationSink, and a message sent there ends up in Show. Between messages just the
 * panel is switched off, not the object that holds the view.
 */
#include "screens/notification_view.h"

#include "core/game_hooks.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// What the view puts into GameUtils; a type of its own so the view can tell its sink from another.
struct NotificationSink {
    // Not owned; OnInstanceDestroy takes the sink out before this pointer can dangle.
    NotificationView* view;
    void operator()(const std::string& message) const { view->Show(message); }
};

}  // namespace

void NotificationView::OnInstanceAwake() {
    GameUtils::notificationSink = NotificationSink{this};
}

void NotificationView::OnInstanceDestroy() {
    // target() gives null when the function is empty or holds another type. With the comparison to
    // `this`, a sink registered since by someone else, or by another view, is left in place.
    const auto* sink = GameUtils::notificationSink.ref().target<NotificationSink>();
    if (sink && sink->view == this) GameUtils::notificationSink = nullptr;
}

void NotificationView::StopAnimations() {
    scaleTween_.Kill();
    fadeInTween_.Kill();
    liftTween_.Kill();
    fadeOutTween_.Kill();
}

void NotificationView::Show(const std::string& message) {
    if (!rectTransform || !canvasGroup) {
        Log::Warning("NotificationView has no panel; message not shown: " + message);
        return;
    }
    // Read just once, because a later message may arrive in mid-lift; taking the position then
    // would make the panel start higher each time.
    if (!cachedStartPos) {
        startPostiion = rectTransform->anchoredPosition;
        cachedStartPos = true;
    }
    // Without this, the previous message's fade-out would still finish and switch the panel off
    // under the new one.
    StopAnimations();
    rectTransform->gameObject().SetActive(true);
    if (textMessage) textMessage->text = message;

    Transform& panel = rectTransform->transform();
    panel.SetLocalScale(Vector3(startScale));
    scaleTween_ = Tweens::Scale(panel, 1.0f, scaleDuration);
    canvasGroup->alpha = 0;
    fadeInTween_ = Tweens::Fade(*canvasGroup, 1.0f, scaleDuration);

    // With the defaults the lift and fade-out wait 0.35 + 0.1 = 0.45 s and run for 0.5 s, so a
    // message is gone after about 0.95 s.
    const float hold = scaleDuration + liftDelay;
    rectTransform->anchoredPosition = startPostiion;
    liftTween_ = Tweens::AnchorPos(*rectTransform, startPostiion + Vector2(0, liftDistance), lifeDuration)
                     .SetDelay(hold);
    GameObject* panelObject = &rectTransform->gameObject();
    // InQuart keeps the text readable for most of the lift: halfway through, only 0.5^4 = 1/16 of
    // the fade is done.
    fadeOutTween_ = Tweens::Fade(*canvasGroup, 0.0f, lifeDuration)
                        .SetDelay(hold)
                        .SetEase(Ease::InQuart)
                        .OnComplete([panelObject] { panelObject->SetActive(false); });
}

NotificationView& MakeNotificationView(World& world, Transform* parent, int sortingOrder) {
    GameObject& root = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            Canvas& canvas = UIKit::MakeCanvas(w, p, "Notification View", sortingOrder);
            auto& view = canvas.gameObject().AddComponent<NotificationView>();
            view.dontDestroyOnLoad = (p == nullptr);

            UIImage& face = UIKit::MakePanel(w, &canvas.transform(), "Notification", Vector2(0, 240),
                                             Vector2(860, 150), Palette::ink);
            face.color.a = 0.92f;
            face.raycastTarget = false;  // a message never stops a tap
            // The parent of the face is the whole panel; animating that carries face and text
            // together.
            RectTransform& panel = RectTransform::Of(face.transform().parent()->gameObject());
            view.rectTransform = &panel;
            view.canvasGroup = &panel.gameObject().AddComponent<CanvasGroup>();
            view.canvasGroup->blocksRaycasts = false;
            RectTransform& textRect =
                UIKit::MakeRect(w, &panel.transform(), "Message", Vector2(0), Vector2(800, 120));
            view.textMessage = &UIKit::MakeLabel(w, &textRect.transform(), "", 60, Colors::White);
            panel.gameObject().SetActive(false);
            return canvas.gameObject();
        },
        parent);
    return *root.GetComponent<NotificationView>();
}

}  // namespace ws
