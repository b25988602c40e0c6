#include "screens/button_try_it.h"

#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"

namespace ws {

void ButtonTryIt::Update() {
    // Checked every frame: coins arrive from many places (rewards, the daily bonus, the shop).
    bool show = UserData::current && UserData::current->money() < kPrice;
    targetIsActive = show;
    if (target && target->activeSelf() != show) target->SetActive(show);
}

ButtonTryIt& MakeButtonTryIt(World& world, Transform* parent) {
    RectTransform& holder = UIKit::MakeStretched(world, parent, "Try It");
    auto& tryIt = holder.gameObject().AddComponent<ButtonTryIt>();

    RectTransform& badge =
        UIKit::MakeRect(world, &holder.transform(), "Try It Badge", Vector2(0), Vector2(190, 84));
    badge.anchorMin = badge.anchorMax = Vector2(1, 1);
    badge.anchoredPosition = Vector2(-30, -10);
    badge.transform().SetLocalEulerAngles(Vector3(0, 0, -12));
    auto& face = badge.gameObject().AddComponent<UIImage>();
    face.sprite = world.Get<UIKitSprites>().panel();
    face.type = ImageType::Sliced;
    face.sliceBorder = Vector4(UIKitSprites::kCorner);
    face.color = Palette::orange;
    face.raycastTarget = false;  // a tap on the badge is a tap on the button
    UIKit::MakeLabel(world, &badge.transform(), Texts::kTryIt, 44, Colors::White);
    tryIt.target = &badge.gameObject();
    return tryIt;
}

}  // namespace ws
