#pragma once
// The shop popup behind the spray panel's "+": the player dials a colour on the field and the hue
// ring and buys it for coins (or an advertisement). A bought colour is kept in the profile as
// "RRGGBB" and joins the spray and pattern colour rows at once, already chosen.
#include <functional>
#include <string>

#include "screens/popup_ui.h"

namespace ws {

class Button;
class CanvasGroup;
class ColorPicker;
class GradientPicker;
class RectTransform;
class Text;
class Transform;
class UIImage;
class WoodturningPatternUIView;
class WoodturningSprayUIView;
class World;

class ColorPickerView : public PopupUI {
public:
    static constexpr const char* kUnlockEvent = "color_picker_unlock";

    // The rows a bought colour joins; either may be null (the pattern panel may not stand yet).
    WoodturningSprayUIView* colorPaintButtonGroup = nullptr;
    WoodturningPatternUIView* patternColorPaintButtonGroup = nullptr;
    ColorPicker* colorPicker = nullptr;
    GradientPicker* gradientPicker = nullptr;
    Button* buttonUnlockWithAds = nullptr;
    Button* buttonUnlockWithCash = nullptr;
    Text* textCashPrice = nullptr;
    int unlockCost = 150;
    // The way on to the palette cards; the "PALETTES" button shows only when it is set.
    std::function<void()> onMorePalettes;
    Button* buttonMorePalettes = nullptr;

    RectTransform* mainRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;

    // Shows the popup with the price on the coin button; the advertisement button stays hidden.
    void Open();
    void Close();
    // Too few coins says so; enough pays (the purse never goes below nothing) and buys the colour.
    void UnlockWithCash();
    // A rewarded advertisement buys the colour once it pays out.
    void UnlockWithAds();
    // Buys the colour now on the field: kept once in the profile, added to both rows and chosen.
    void UnlockColor();
};

// The popup on its own canvas, hidden. Buttons: "Button Unlock Cash", "Button Unlock Ads",
// "Button Close Color Picker", "Button More Palettes"; the field is "Color Field", the ring "Hue Ring".
ColorPickerView& MakeColorPickerView(World& world, Transform* parent, WoodturningSprayUIView* spray,
                                     WoodturningPatternUIView* pattern, int sortingOrder = 50);

}  // namespace ws
