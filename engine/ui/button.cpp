/*
 * Fires onClick only while the button is interactable and its tap guard, counted in real time from
 * the last enable, has run out.
 */
#include "engine/ui/button.h"

#include "engine/world.h"

namespace ws {

void Button::OnEnable() {
    shownAt_ = world().time().realtimeSinceStartup();
}

bool Button::guardOver() const {
    return tapGuardSeconds <= 0 || world().time().realtimeSinceStartup() - shownAt_ >= tapGuardSeconds;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable() && guardOver()) onClick();
}

}  // namespace ws
