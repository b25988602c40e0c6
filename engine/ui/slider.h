#pragma once
// A value picked by dragging along a track: the fill stretches from the start to the value and
// the handle sits on it. A tap on the track jumps to that point.
#include "engine/event.h"
#include "engine/ui/live_ref.h"
#include "engine/ui/selectable.h"

namespace ws {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    // Anchored by the slider along its axis; their offsets are the designer's.
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to min..max (and rounded for whole numbers); fires onValueChanged if it moved.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    int axis() const;
    bool reversed() const;

    float value_ = 0;
    LiveRef<RectTransform> fillRef_, handleRef_;
};

}  // namespace ws
