#pragma once
// Put on a button so every tap on it clicks.
#include "engine/component.h"
#include "engine/ui/pointer_events.h"

namespace ws {

class ButtonEffect : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace ws
