/*
 * Shows the coin count as right-aligned text with an icon that keeps its gap to the number's left
 * edge. The first update measures the authored layout, and later ones place the icon from those
 * measurements and the new text's width. A static pointer lets other code reach the view most
 * recently enabled.
 */
#include "screens/cash_info_view.h"

#include <algorithm>

#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "screens/ui_kit.h"

namespace ws {

void CashInfoView::OnEnable() {
    current = this;
}

void CashInfoView::OnDestroy() {
    // Another view may have taken over since, and its entry must survive this one's end.
    if (current == this) current = nullptr;
}

CashInfoView* CashInfoView::Current(World& world) {
    return current ? current : world.FindObjectOfType<CashInfoView>();
}

void CashInfoView::Initialize() {
    if (!textCash || !rectTransformCoin) {
        Log::Warning("CashInfoView is missing its text or coin; the coins are not shown");
        return;
    }
    // Must run before the text changes, because the icon was placed against the authored text's
    // width.
    recordedTextWidth = textCash->preferredWidth();
    textCashAnchorPositionX = textCash->rectTransform().anchoredPosition.x;
    // With the text's right edge at 164, a width of 40 and the icon at 68, the offset is 68 - (164
    // - 40) = -56.
    coinOffset = rectTransformCoin->anchoredPosition.x - (textCashAnchorPositionX - recordedTextWidth);
    coinAnchorPositionY = rectTransformCoin->anchoredPosition.y;
    initialized = true;
}

void CashInfoView::UpdateCash() {
    if (!UserData::current) {
        // Measures even without a profile, while the authored text is still in place.
        if (!initialized) Initialize();
        if (initialized) Log::Warning("CashInfoView: no profile loaded yet");
        return;
    }
    ShowCoins(UserData::current->money());
}

void CashInfoView::ShowCoins(int coins) {
    if (!initialized) Initialize();
    if (!initialized) return;
    std::string digits = std::to_string(coins);
    textCash->text = digits;
    float width = textCash->preferredWidth();
    // While the digit count stays the same the width may only grow, which keeps the icon from
    // jittering as the coins tick. A new digit count starts over from the plain width, so the icon
    // can move back in.
    if (static_cast<int>(digits.size()) == strLength) {
        width = std::max(width, recordedTextWidth);
    } else {
        strLength = static_cast<int>(digits.size());
    }
    recordedTextWidth = width;
    // With the offset of -56 above, a width of 160 puts the icon at 164 - 160 - 56 = -52.
    rectTransformCoin->anchoredPosition =
        Vector2(textCashAnchorPositionX - width + coinOffset, coinAnchorPositionY);
}

CashInfoView& MakeCashInfoView(World& world, Transform* parent, Vector2 rightEdge) {
    const Vector2 pillSize(400, 120);
    RectTransform& root =
        UIKit::MakeRect(world, parent, "Cash Info", rightEdge - Vector2(pillSize.x / 2, 0), pillSize);
    UIImage& pill =
        UIKit::MakePanel(world, &root.transform(), "Pill", Vector2(0), pillSize, Palette::woodDark);
    pill.color.a = 0.85f;
    pill.raycastTarget = false;

    auto& view = root.gameObject().AddComponent<CashInfoView>();
    // The number's right edge is fixed; its left edge and the icon move as it grows.
    RectTransform& textRect = UIKit::MakeRect(world, &root.transform(), "Text Cash",
                                              Vector2(pillSize.x / 2 - 36, 0), Vector2(300, 100));
    // A right-hand pivot makes anchoredPosition.x the number's right edge, which the icon
    // arithmetic relies on.
    textRect.pivot = Vector2(1, 0.5f);
    Text& text = textRect.gameObject().AddComponent<Text>();
    text.text = "0";
    text.font = "DejaVuSans-Bold";
    text.fontSize = 64;
    text.alignment = TextAnchor::MiddleRight;
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    text.raycastTarget = false;
    view.textCash = &text;

    RectTransform& coin = UIKit::MakeRect(world, &root.transform(), "Coin", Vector2(0), Vector2(84, 84));
    auto& coinImage = coin.gameObject().AddComponent<UIImage>();
    coinImage.sprite = world.Get<UIKitSprites>().coin();
    coinImage.raycastTarget = false;
    view.rectTransformCoin = &coin;
    // The authored gap: the icon's centre 56 units left of the "0".
    coin.anchoredPosition = Vector2(textRect.anchoredPosition.x - text.preferredWidth() - 56, 0);
    return view;
}

}  // namespace ws
