/*
 * Builds a mode card and switches it between an open and a locked look. The two setters each store
 * one flag and call Refresh, which derives the whole look from both flags, so the setters may be
 * called in either order. MakeButtonSelectMode creates both looks as children of the button and
 * fills the component's pointers before the first Refresh.
 */
#include "screens/button_select_mode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/locale/text_localize.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/screen_icons.h"
#include "screens/ui_kit.h"

namespace ws {

void ButtonSelectMode::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    Refresh();
}

void ButtonSelectMode::SetUnavailable(bool unavailable) {
    unavailable_ = unavailable;
    Refresh();
}

void ButtonSelectMode::Refresh() {
    // Being unavailable outweighs being unlocked without erasing it: an unlocked card that becomes
    // unavailable shows as locked, and opens again once that flag is cleared.
    const bool open = unlocked_ && !unavailable_;
    if (lockedObject) lockedObject->SetActive(!open);
    if (unlockedObject) unlockedObject->SetActive(open);
    if (image) image->color = open ? colorUnlocked : colorLocked;
    if (hintText) {
        // The hint is set even while its parent is hidden, so it is right whenever the card locks
        // again.
        if (unavailable_)
            Localize(*hintText, Texts::kUnavailable);
        else
            Localize(*hintText, lockedHint.key, lockedHint.args);
        hintText->fontSize = unavailable_ ? 34 : 48;
    }
}

ButtonSelectMode& MakeButtonSelectMode(World& world, Transform* parent, const std::string& name,
                                       Vector2 center, Color color, TextKey caption, LocalText lockedHint,
                                       Vector2 size) {
    // A card narrower than the usual 300 takes a smaller caption, so a long name keeps to one line.
    const float narrow = std::min(1.0f, size.x / 300);
    // The factor is squared, so the text shrinks faster than the card: a width of 300 gives 50, a
    // width of 240 gives 50 * 0.8 * 0.8 = 32.
    const int captionSize = static_cast<int>(std::lround(50 * narrow * narrow));
    Button& button = UIKit::MakeButton(world, parent, name, center, size, color, caption, captionSize);
    Transform* root = &button.transform();
    // The caption sits in the card's top part; the state sign takes the bottom.
    if (Text* label = UIKit::ButtonCaption(button))
        label->rectTransform().Stretch(Vector2(16, size.y * 0.55f), Vector2(16, 20));

    auto& mode = button.gameObject().AddComponent<ButtonSelectMode>();
    mode.image = button.gameObject().GetComponent<UIImage>();
    mode.colorUnlocked = color;
    mode.colorLocked = glm::mix(color, Palette::grey, 0.7f);
    // The mix blends alpha along with the colour; this keeps the locked card opaque.
    mode.colorLocked.a = 1;

    // Sizes follow the card: at 300 by 360 this sign is 180 by 126, centred 64.8 below the middle.
    RectTransform& unlocked = UIKit::MakeRect(world, root, "Unlocked", Vector2(0, -size.y * 0.18f),
                                              Vector2(size.x * 0.6f, size.x * 0.42f));
    UIImage& playDisc = unlocked.gameObject().AddComponent<UIImage>();
    playDisc.sprite = world.Get<UIKitSprites>().panel();
    playDisc.type = ImageType::Sliced;
    playDisc.sliceBorder = Vector4(UIKitSprites::kCorner);
    playDisc.color = Color(1, 1, 1, 0.9f);
    // Leaves taps to the button beneath.
    playDisc.raycastTarget = false;
    UIKit::MakeLabel(world, &unlocked.transform(), Texts::kPlay, 52, color);
    mode.unlockedObject = &unlocked.gameObject();

    RectTransform& locked = UIKit::MakeRect(world, root, "Locked", Vector2(0, -size.y * 0.16f),
                                            Vector2(size.x * 0.8f, size.y * 0.5f));
    RectTransform& lockIcon =
        UIKit::MakeRect(world, &locked.transform(), "Padlock", Vector2(0, 40), Vector2(96, 96));
    auto& lockImage = lockIcon.gameObject().AddComponent<UIImage>();
    lockImage.sprite = world.Get<ScreenIcons>().padlock();
    lockImage.color = Palette::ink;
    lockImage.raycastTarget = false;
    RectTransform& hint =
        UIKit::MakeRect(world, &locked.transform(), "Hint", Vector2(0, -50), Vector2(size.x * 0.8f, 64));
    // Left empty here, as Refresh writes the hint.
    mode.hintText = &UIKit::MakeLabel(world, &hint.transform(), "", 48, Colors::White);
    mode.lockedHint = std::move(lockedHint);
    mode.lockedObject = &locked.gameObject();

    // Has to come last: Refresh skips pieces that are still null, and until it runs both looks are
    // active and the hint is blank.
    mode.SetUnlocked(false);
    return mode;
}

}  // namespace ws
