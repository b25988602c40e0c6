#include "engine/ui/button.h"

namespace ws {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick();
}

}  // namespace ws
