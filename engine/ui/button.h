#pragma once
// A tap target: onClick fires when a finger goes down and lifts on it without dragging away.
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace ws {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace ws
