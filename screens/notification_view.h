#pragma once
// One-line messages ("NOT ENOUGH COINS") that pop up mid-screen, drift upwards and fade. The live
// view is where Notifications::ShowNoti sends its messages, so game code needs no screen header.
#include <string>

#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "services/singleton.h"

namespace ws {

class CanvasGroup;
class RectTransform;
class Text;
class Transform;

class NotificationView : public SingletonComponent<NotificationView> {
public:
    // The message panel, switched on while a message shows; this component stays on its holder.
    CanvasGroup* canvasGroup = nullptr;
    RectTransform* rectTransform = nullptr;
    Text* textMessage = nullptr;
    float startScale = 0.5f;
    float scaleDuration = 0.35f;
    float liftDelay = 0.1f;
    float lifeDuration = 0.5f;
    float liftDistance = 100;

    // Restarts the whole animation from the resting position, whatever was showing.
    void Show(const std::string& message);

    Vector2 startPostiion{0};  // the resting position, taken on the first message
    bool cachedStartPos = false;

protected:
    void OnInstanceAwake() override;
    void OnInstanceDestroy() override;

private:
    void StopAnimations();
    Tween scaleTween_, fadeInTween_, liftTween_, fadeOutTween_;
};

// A canvas above the popups with the message panel hidden. As the scene's own view (a parent given)
// it goes with the scene; as a root it survives scene loads like the other services.
NotificationView& MakeNotificationView(World& world, Transform* parent, int sortingOrder = 90);

}  // namespace ws
