#pragma once
// The main menu's corner switch for vibration: a tap flips the setting and the icon follows.
#include <memory>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Transform;
class UIImage;
class World;
struct Sprite;

class ButtonVibration : public Component {
public:
    std::shared_ptr<Sprite> spriteOn;
    std::shared_ptr<Sprite> spriteOff;
    UIImage* image = nullptr;

    void Toggle();
    // Shows the switch as it is now (the settings popup flips it too).
    void Refresh();

protected:
    void OnEnable() override;
};

// A round button named "Button Vibration" centred `center` units from the parent's centre; its
// click is wired to Toggle.
ButtonVibration& MakeButtonVibration(World& world, Transform* parent, Vector2 center = Vector2(-440, 860),
                                     Vector2 size = Vector2(140, 140));

}  // namespace ws
