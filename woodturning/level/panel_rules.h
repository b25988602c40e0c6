#pragma once
// The few rules the lathe's tool panels share: the level their unlocks are judged at, the tags on
// their buttons, and the interstitial that may come before a new tool is taken up.
#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace ws {

class ButtonUnlockBase;
class UserData;
struct TagUnlockSpawner;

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
