#pragma once
// The buttons of the lathe's tool panels, made in a strip with their looks, and the few rules the
// panels share: the level their unlocks are judged at, and the interstitial that may come before a
// new tool is taken up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/math/math.h"
#include "engine/world.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class ButtonUnlockBase;
class RectTransform;
class UserData;

struct ItemDataChisel;
struct Sprite;
struct TagUnlockSpawner;
class ButtonSelectChisel;
class ButtonSelectColor;
class ButtonSelectDecal;
class ButtonSelectPattern;
class Texture;
class UserData;

namespace PanelButtons {

// Puts the "+" in cell (column, row), widening the strip for it.
void PlaceMoreButton(ItemButtonRow& row, RectTransform& more, int column, int rowIndex);

// A colour or gradient swatch at (column, row).
ButtonSelectColor& AddColor(World& world, ItemButtonRow& row, const std::string& name, int column,
                            int rowIndex);
// A pattern at its tiling, a decal, a chisel with its icon.
ButtonSelectPattern& AddPattern(World& world, ItemButtonRow& row, const std::string& name, int column,
                                std::shared_ptr<Texture> texture, Vector2 tiling);
ButtonSelectDecal& AddDecal(World& world, ItemButtonRow& row, const std::string& name, int column,
                            std::shared_ptr<Sprite> sprite);
ButtonSelectChisel& AddChisel(World& world, ItemButtonRow& row, const ItemDataChisel& item, int column);

// The "+" at the end of a strip that opens the shop for more of its kind. It is not one of the
// strip's items (not in `row.buttons`); the strip moves it along as items join.
RectTransform& AddMoreButton(World& world, ItemButtonRow& row, const std::string& name, int column,
                             int rowIndex, std::function<void()> onClick);

}  // namespace PanelButtons

namespace PanelRules {

// The profile, loaded first if nobody has yet (one already in place is kept as it is).
UserData& Profile();
// The player's woodturning level, against which every panel unlock is judged (1 with no profile).
int WoodturningLevel();
// The panel's own tags, or the game's built-in ones when it was given none.
const TagUnlockSpawner* TagsOr(const TagUnlockSpawner* given);
// Choosing a new, unlocked tool from this level on comes after an interstitial.
bool WantsInterstitial(bool alreadySelected, bool unlocked);
// The interstitial with a collapsible banner after it at `placement`; `then` runs once it closes
// (or at once when there is none to show).
void ShowInterstitialThen(World& world, const std::string& placement, std::function<void()> then);
// A tap on a locked item's button: the item's unlock rule (coins, an advertisement at
// `placement`, or the day or level it comes on); once paid, its id goes into the profile's
// `unlockedIds` (once), the button is unlocked and `then` runs. Nothing happens for a button with
// no item, nor once the button is gone.
void UnlockThen(World& world, ButtonUnlockBase& button, const std::string& placement,
                std::vector<std::string> UserData::*unlockedIds, std::function<void()> then);

}  // namespace PanelRules

}  // namespace ws
