#pragma once
// A tap target: onClick fires when a finger goes down and lifts on it without dragging away.
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace ws {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    // Taps this soon (real seconds) after the button comes on screen are ignored: the second tap
    // of a double tap must not press a button that has only just appeared under the finger.
    float tapGuardSeconds = 0;

    void OnPointerClick(const PointerEventData& e) override;
    // Whether the guard since the button came on screen is over.
    bool guardOver() const;

protected:
    void OnEnable() override;

private:
    double shownAt_ = -1e9;
};

}  // namespace ws
