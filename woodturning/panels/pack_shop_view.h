#pragma once
// The shop popups behind the tool rows' "+": a column of palette cards for the spray box (colours
// that join the spray and pattern rows) and a column of decal-pack cards for the decal row. Each
// card sells its set whole; every card of a popup asks again how it sells when one is bought.
#include "screens/popup_ui.h"

namespace ws {

class CanvasGroup;
class RectTransform;
class Transform;
class UIImage;
class WoodturningDecalUIView;
class WoodturningPatternUIView;
class WoodturningSprayUIView;
class World;

class PackShopView : public PopupUI {
public:
    RectTransform* mainRectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    UIImage* backgroundImage = nullptr;

    void Open();
    void Close();
};

// The popups on their own canvases, hidden. Cards are "Palette Card k" / "Pack Card k" with the
// buttons "Button Unlock Cash" and "Button Unlock Ads"; the close button is "Button Close Shop".
PackShopView& MakePaletteShopView(World& world, Transform* parent, WoodturningSprayUIView* spray,
                                  WoodturningPatternUIView* pattern, int sortingOrder = 50);
PackShopView& MakeDecalShopView(World& world, Transform* parent, WoodturningDecalUIView* decals,
                                int sortingOrder = 50);

}  // namespace ws
