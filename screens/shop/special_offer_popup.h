#pragma once
// The shop's special offer: a bigger heap of coins for one rewarded ad. The popup itself only
// shows and hides; its coin button does the rest.
#include "screens/popup_ui.h"

namespace ws {

class ButtonGetMoreCoins;
class CanvasGroup;
class RectTransform;
class UIImage;

class SpecialOfferPopup : public PopupUI {
public:
    static constexpr float kBackgroundOpacity = 0.85f;
    static constexpr int kCoins = 1000;

    CanvasGroup* canvasGroup = nullptr;
    RectTransform* main = nullptr;
    UIImage* backgroundImage = nullptr;
    ButtonGetMoreCoins* buttonGetMoreCoins = nullptr;

    void Show() override;
    void Hide() override;
};

// Over the shop and under the coin counter, which its coins fly to.
SpecialOfferPopup& MakeSpecialOfferPopup(World& world, Transform* parent, int sortingOrder = 16);

}  // namespace ws
