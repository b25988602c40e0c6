#pragma once
// The four lathe jobs on offer before a woodturning level: three common cards and a special one
// behind a rewarded ad, each showing the piece to turn and what it pays.
#include <array>
#include <functional>
#include <memory>

#include "core/level/offer_data.h"
#include "screens/popup_ui.h"

namespace ws {

class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UIImage;
class World;
struct Sprite;

// One card.
class OfferDataView : public Component {
public:
    UIImage* imageShape1 = nullptr;  // the piece
    UIImage* imageShape2 = nullptr;  // its shadow
    Text* textPrice = nullptr;

    void SetData(std::shared_ptr<Sprite> sprite, int price);
};

class WoodturningOfferView : public PopupUI {
public:
    static constexpr int kCardCount = 4;
    static constexpr float kBackgroundOpacity = 0.90234375f;
    static constexpr float kBannerDelay = 0.25f;

    std::array<OfferDataView*, kCardCount> offerDatas{};
    RectTransform* mainRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;
    std::function<void(int)> OnSelectOffer;
    // The game flow clears it when the popup goes because a level starts: no banner then.
    bool showCollapsibleOnHide = true;

    // Card `index` shows the pattern's picture and the reward; a bad index is refused (logged).
    void SetOfferData(int index, const OfferData& data);
    void Show() override;
    void Hide() override;
    void SelectOffer(int index);

private:
    void HideNow();
    // Puts card `index`'s picture (drawn now if it isn't yet) and reward on the card.
    void ShowCard(int index);
    bool closing_ = false;  // an interstitial runs before the popup goes
    // The picture of each card's pattern, kept while the card shows the same pattern.
    std::array<std::shared_ptr<const PatternConstructor>, kCardCount> shownPatterns_;
    std::array<std::shared_ptr<Sprite>, kCardCount> pictures_;
    std::array<int, kCardCount> rewards_{};
};

// The popup on its own canvas, hidden. Buttons "Button Offer 0".."Button Offer 3" (the last one is
// the special card, marked "AD") and "Button Close Offer".
WoodturningOfferView& MakeWoodturningOfferView(World& world, Transform* parent, int sortingOrder = 40);

}  // namespace ws
