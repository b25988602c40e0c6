/*
 * Builds the special offer popup and plays its opening and closing. MakeSpecialOfferPopup
 * assembles the frame, coins, text and buttons and leaves the popup switched off until Show is
 * called. The close button leads to Hide, which tells the OnHidden listener before the closing
 * animation starts.
 */
#include "screens/shop/special_offer_popup.h"

#include <string>

#include "core/locale/text_localize.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/shop/button_get_more_coins.h"
#include "screens/ui_kit.h"

namespace ws {

void SpecialOfferPopup::Show() {
    PopupUI::Show();
    PlayShowAnimation(main, canvasGroup, backgroundImage, kBackgroundOpacity);
}

void SpecialOfferPopup::Hide() {
    // A second call on a popup that isn't showing ends here, so OnHidden isn't called for it.
    if (!IsShowing()) return;
    // Runs before the animation, so a listener must not take it to mean that the popup has left
    // the screen.
    if (OnHidden) OnHidden();
    PlayHideAnimation(main, canvasGroup, backgroundImage);
}

SpecialOfferPopup& MakeSpecialOfferPopup(World& world, Transform* parent, int sortingOrder) {
    GameObject& go = world.Instantiate(
        [sortingOrder](World& w, Transform* p) -> GameObject& {
            const Vector2 size(1000, 1000);
            PopupFrame frame = MakePopupFrame(w, p, "Special Offer Popup", sortingOrder, size, Texts::kSpecialOfferTitle);
            GameObject& root = frame.canvas->gameObject();
            auto& view = root.AddComponent<SpecialOfferPopup>();
            view.canvasGroup = frame.canvasGroup;
            view.main = frame.main;
            view.backgroundImage = frame.backgroundImage;
            Transform* panel = &frame.main->transform();
            auto& sprites = w.Get<UIKitSprites>();

            // A heap of coins: a big one with two behind it.
            const Vector3 heap[] = {{-120, 90, 180}, {120, 90, 180}, {0, 60, 280}};
            for (const Vector3& c : heap) {
                RectTransform& coin = UIKit::MakeRect(w, panel, "Coin", Vector2(c.x, c.y), Vector2(c.z));
                auto& image = coin.gameObject().AddComponent<UIImage>();
                image.sprite = sprites.coin();
                // The coins are decoration and must not catch taps.
                image.raycastTarget = false;
            }
            RectTransform& words = UIKit::MakeRect(w, panel, "Text Offer", Vector2(0, -170), Vector2(740, 110));
            // The text and the button below both take kCoins, so the amount promised and the
            // amount handed to the button can't drift apart.
            Localize(UIKit::MakeLabel(w, &words.transform(), "", 52, Palette::ink), Texts::kCoinsForOneVideo,
                     {std::to_string(SpecialOfferPopup::kCoins)});
            view.buttonGetMoreCoins = &MakeButtonGetMoreCoins(w, panel, "Button Special Offer Coins",
                                                              Vector2(0, -340), Vector2(560, 160),
                                                              SpecialOfferPopup::kCoins);

            SpecialOfferPopup* self = &view;
            // Half the panel size less 40 puts the button at (460, 460), so it follows the corner
            // if the size changes.
            Button& close = MakePopupCloseButton(w, panel, "Button Close Special Offer",
                                                 Vector2(size.x / 2 - 40, size.y / 2 - 40));
            UIKit::GuardAgainstDoubleTaps(close);
            close.onClick.Add([self] { self->Hide(); });
            // Switched off last, once everything is in place; the caller gets a closed popup.
            root.SetActive(false);
            return root;
        },
        parent);
    // Relies on the builder above having added the component to the root it returns.
    return *go.GetComponent<SpecialOfferPopup>();
}

}  // namespace ws
