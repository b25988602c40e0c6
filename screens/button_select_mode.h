#pragma once
// A main-menu mode button that shows whether its workshop is open: a padlock and the way to open it
// while locked, the mode's play sign once unlocked, and a duller tint on the button while locked.
#include <string>

#include "core/locale/text_key.h"
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class GameObject;
class Text;
class Transform;
class UIImage;
class World;

class ButtonSelectMode : public Component {
public:
    GameObject* lockedObject = nullptr;
    GameObject* unlockedObject = nullptr;
    Color colorUnlocked = Colors::White;
    Color colorLocked{0.62f, 0.60f, 0.58f, 1};
    UIImage* image = nullptr;

    Text* hintText = nullptr;  // under the padlock: the way to open the workshop
    LocalText lockedHint;

    void SetUnlocked(bool unlocked);
    bool unlocked() const { return unlocked_; }
    // A workshop whose data didn't load: locked, whatever was paid, and saying so under the padlock.
    void SetUnavailable(bool unavailable);
    bool unavailable() const { return unavailable_; }

private:
    void Refresh();

    bool unlocked_ = false;
    bool unavailable_ = false;
};

// A tall mode card named `name` (the Button on it is what the player taps) with `caption` on it;
// `lockedHint` ("2000", "DAY 3") shows under the padlock. Starts locked.
ButtonSelectMode& MakeButtonSelectMode(World& world, Transform* parent, const std::string& name,
                                       Vector2 center, Color color, TextKey caption, LocalText lockedHint,
                                       Vector2 size = Vector2(300, 360));

}  // namespace ws
