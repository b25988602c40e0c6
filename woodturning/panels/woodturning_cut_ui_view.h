#pragma once
// The cut step's chisel rack: one button per chisel of the catalogue, named by the chisel's own
// id. The first chisel is always the player's; the others unlock as their tags say (coins, an
// advertisement, a day or a level). After the chisels the rack has room for three sponsored cards
// that show only once an advertisement has filled them.
//
// On the player's first lathe level the screen also shows how the chisel is steered: a fingertip
// running a figure of eight above the rack, until the player first drags the chisel. It never
// comes back on later levels.
#include <string>
#include <vector>

#include "engine/component.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class ButtonSelectChisel;
class NativeAdView;
class Chisel;
class RectTransform;
class TutorialSwipe;
class WoodturningSkinCustomization;
struct TagUnlockSpawner;

class WoodturningCutUIView : public Component {
public:
    WoodturningSkinCustomization* customization = nullptr;
    const TagUnlockSpawner* tagUnlockPack = nullptr;
    std::vector<ButtonSelectChisel*> chiselButtons;
    ButtonSelectChisel* selectedButton = nullptr;
    ItemButtonRow row;
    std::vector<NativeAdView*> nativeAdViews;
    TutorialSwipe* tutorialSwipe = nullptr;

    // The woodturning levels that show the chisel hint: the first one only.
    static bool ShowsChiselHint(int woodturningLevel) { return woodturningLevel <= 1; }
    // The chisel on the lathe now (the rack may swap it while the hint shows).
    Chisel* CurrentChisel() const;

    std::string GetId(int idx) const;
    bool IsUnlocked(const std::string& id) const;
    // A tap on button `idx`: a new, unlocked chisel may come after an interstitial.
    void OnChiselButton(int idx);
    // Takes up chisel `idx`, or runs its unlock when it is locked (unless `forceUnlocked`).
    void SelectChiselButton(int idx, bool forceUnlocked);

protected:
    void Start() override;

private:
    void Select(int idx);
};

// The rack in the cut screen's tool row, wired to the level's customization. The native ad cards
// take the ads kept loaded under "chisel_1".."chisel_3".
WoodturningCutUIView& MakeCutPanel(World& world, RectTransform& toolRow,
                                   WoodturningSkinCustomization* customization);

}  // namespace ws
