#pragma once
// The "TRY IT" badge on the laser button: while the player can't afford the laser it offers one
// go for a rewarded ad; once the coins are there the badge goes and the button buys instead.
#include "engine/component.h"

namespace ws {

class GameObject;
class Transform;
class World;

class ButtonTryIt : public Component {
public:
    static constexpr int kPrice = 2000;

    // The badge; this component sits on an always-active holder so it can bring the badge back.
    GameObject* target = nullptr;
    bool targetIsActive = true;

    bool IsShowing() const { return targetIsActive; }

protected:
    void Update() override;
};

// The badge on the upper right of `parent` (the laser button).
ButtonTryIt& MakeButtonTryIt(World& world, Transform* parent);

}  // namespace ws
