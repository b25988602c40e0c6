#include "screens/button_vibration.h"

#include "core/profile/option_setting.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/screen_icons.h"
#include "screens/ui_kit.h"

namespace ws {

void ButtonVibration::OnEnable() {
    // The switch as it is now: the stored preference lags behind a toggle until the next save, and
    // the button is hidden and shown again around every level.
    Refresh();
}

void ButtonVibration::Toggle() {
    OptionSetting::vibrateEnabled = !OptionSetting::vibrateEnabled;
    Refresh();
}

void ButtonVibration::Refresh() {
    if (image) image->sprite = OptionSetting::vibrateEnabled ? spriteOn : spriteOff;
}

ButtonVibration& MakeButtonVibration(World& world, Transform* parent, Vector2 center, Vector2 size) {
    // Built as a template, so the button first wakes with its sprites in place and shows the switch.
    GameObject& go = world.Instantiate(
        [center, size](World& w, Transform* p) -> GameObject& {
            Button& button = UIKit::MakeButton(w, p, "Button Vibration", center, size, Palette::wood, "");
            auto& face = *button.gameObject().GetComponent<UIImage>();
            face.sprite = w.Get<UIKitSprites>().circle();
            face.type = ImageType::Simple;

            RectTransform& iconRect =
                UIKit::MakeRect(w, &button.transform(), "Icon", Vector2(0), size * (96.0f / 140));
            auto& icon = iconRect.gameObject().AddComponent<UIImage>();
            icon.raycastTarget = false;

            auto& vibration = button.gameObject().AddComponent<ButtonVibration>();
            vibration.spriteOn = w.Get<ScreenIcons>().vibrateOn();
            vibration.spriteOff = w.Get<ScreenIcons>().vibrateOff();
            vibration.image = &icon;
            ButtonVibration* self = &vibration;
            button.onClick.Add([self] { self->Toggle(); });
            return button.gameObject();
        },
        parent);
    return *go.GetComponent<ButtonVibration>();
}

}  // namespace ws
