#pragma once
// The shop: a tab per skin kind (logs, tables, wood boards, lasers), of which each place shows its
// own set (all four in the menu, logs and tables on the lathe, boards and lasers on the laser).
// Closing it may show an interstitial ("close_shop") from the remote level on, else a collapsible
// banner; the fade-out ends with the popup switched off.
#include <vector>

#include "engine/math/math.h"
#include "screens/popup_ui.h"
#include "screens/shop/skin_kind.h"

namespace ws {

class CanvasGroup;
class GameObject;
class ItemDataCollection;
class RectTransform;
class SkinCustomizeUIView;
class UIImage;

class ShopPopup : public PopupUI {
public:
    static constexpr float kBackgroundOpacity = 0.75f;
    static constexpr float kCloseFadeSeconds = 0.25f;
    static constexpr float kBannerDelay = 0.25f;

    CanvasGroup* canvasGroup = nullptr;
    RectTransform* popupRectTransform = nullptr;
    UIImage* backgroundImage = nullptr;
    std::vector<GameObject*> views;       // the tab panels, by tab index
    std::vector<UIImage*> buttonImages;   // the tab buttons, by tab index; their first child is the icon
    Color colorUnselected{1, 1, 1, 1};
    Color colorSelected{0, 0, 0, 1};
    bool showInterAdsOnCloseShop = false;
    int selectedIndex = -1;
    std::vector<int> availableTabIndices;
    // Reference units between the shown tab buttons' centres, which stand centred in a row; 0
    // leaves them where they are.
    float tabSpacing = 0;
    // The skin views under the tabs, refreshed at every open.
    std::vector<SkinCustomizeUIView*> skinViews;

    // Shows only the listed tab buttons, in a row in this order; Show(i) picks from them in it.
    void SetTabIndicesEnabled(const std::vector<int>& tabIndices);
    // Shows tab panel `index` and colours the tab buttons. False (nothing changes) for a tab that
    // doesn't exist.
    bool Select(int index);
    // Opens on the `index`-th available tab; false, and nothing opens, when there is none such.
    bool Show(int index);
    void Show() override { Show(0); }
    // Opens on tab `index` itself.
    bool ShowIndex(int index);
    // Opens after `delay` seconds, invisible and untappable meanwhile, with no ad on its close.
    void ShowDelayed(int index, float delay);
    void Close();
    void CloseInternal();
    // The running level's way to take a skin, handed to every view; empty when no level runs.
    void SetLevelSkins(UpdateSkin updateSkin);
    bool HoldsLevelSkins() const;

private:
    void ShowInternal();
    bool closing_ = false;
};

// The shop with its four tabs of the catalogue's logs, tables, wood boards and lasers, the coin
// button and the special offer's button, closed.
ShopPopup& MakeShopPopup(World& world, Transform* parent, const ItemDataCollection& catalogue,
                         int sortingOrder = 15);

}  // namespace ws
