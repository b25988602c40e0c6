/*
 * Shows one of two objects and hides the other; either may be unset.
 */
#include "laser/parts/laser_trigger_button.h"

#include "engine/game_object.h"

namespace ws {

void LaserTriggerButton::SetTriggerOn(bool flag) {
    if (triggerOnObject) triggerOnObject->SetActive(flag);
    if (triggerOffObject) triggerOffObject->SetActive(!flag);
}

}  // namespace ws
