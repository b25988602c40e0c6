#pragma once
// The coin counter: the player's coins as a right-aligned number with the coin icon just left of
// it. The icon follows the number's left edge, but only moves back (right) when the number loses a
// digit, so it doesn't jitter as narrow and wide digits come and go.
#include <string>

#include "engine/component.h"
#include "engine/context.h"
#include "engine/math/math.h"

namespace ws {

class RectTransform;
class Text;
class Transform;
class World;

class CashInfoView : public Component {
public:
    // Right-aligned, its pivot on its right edge.
    Text* textCash = nullptr;
    RectTransform* rectTransformCoin = nullptr;

    bool initialized = false;
    float coinOffset = 0;
    float coinAnchorPositionY = 0;
    float textCashAnchorPositionX = 0;
    float recordedTextWidth = 0;
    int strLength = 0;

    // Takes the authored layout (the text's width and the icon's gap to it) as the reference.
    void Initialize();
    // Shows the coins of the profile (none loaded: shows nothing new, with a warning).
    void UpdateCash();
    // Shows `coins`: the completion screen counts a level's coins in before the level pays them.
    void ShowCoins(int coins);

    // The last enabled counter, or null.
    static CashInfoView* Current() { return current; }
    // As above, else the first one found in `world`.
    static CashInfoView* Current(World& world);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Slot {
        CashInfoView* current = nullptr;
    };
    static constexpr ContextValue<Slot, &Slot::current> current{};
};

// A coin pill whose right edge sits `rightEdge` units from the parent's centre.
CashInfoView& MakeCashInfoView(World& world, Transform* parent, Vector2 rightEdge = Vector2(500, 860));

}  // namespace ws
