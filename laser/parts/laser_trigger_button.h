#pragma once
// A two-faced button: one object shows while the trigger is held, the other while it is not.
#include "engine/component.h"

namespace ws {

class GameObject;

class LaserTriggerButton : public Component {
public:
    GameObject* triggerOnObject = nullptr;
    GameObject* triggerOffObject = nullptr;

    void SetTriggerOn(bool flag);
};

}  // namespace ws
