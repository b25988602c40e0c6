#pragma once
// What buttons, toggles and sliders share: the interactable switch (and the canvas groups that
// can lock it), and the press feedback on a target graphic: a tint and a squash while the finger
// is down, back to normal as it lifts.
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/ui/live_ref.h"
#include "engine/ui/pointer_events.h"

namespace ws {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // Tinted by the states below; the graphic on this object when left null.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Colors::White;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Scale of this object while pressed; 1 leaves it alone.
    float pressedScale = 1;

    // Its own switch and every canvas group above it allow touches.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Applies the look of the current state to the target graphic.
    void RefreshLook();
    Graphic* liveTarget();

private:
    void SetPressed(bool on);

    LiveRef<Graphic> target_;
    bool pressed_ = false;
    Vector3 scaleBeforePress_{1};
};

}  // namespace ws
