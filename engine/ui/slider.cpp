/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * SetFromPointer turns a pointer position into 0..1 along the track, which goes through
 * SetNormalizedValue and SetValue to Set, where it is clamped, stored, drawn and then announced.
 * LateUpdate clamps and redraws again without firing onValueChanged.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace ws {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float v) const {
    // The limits may come in either order, but std::clamp needs lo <= hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped ones work: min 10, max 0 and value 7.5 give -2.5
    // / -10 = 0.25.
    if (minValue == maxValue) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t)));
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Comes last, so a listener that reads value() or the anchors sees the new state.
    if (changed && notify) onValueChanged(value_);
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // min, max and the rects are plain fields: follow any change to them.
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRef_.Get(fillRect)) {
        Vector2 lo(0), hi(1);
        // At n = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed; the other axis keeps the
        // full 0..1.
        lo[a] = reversed() ? 1 - n : 0;
        hi[a] = reversed() ? 1 : n;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRef_.Get(handleRect)) {
        Vector2 lo(0), hi(1);
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // The track is the handle's (or the fill's) parent: that is the span the value maps onto.
    RectTransform* track = nullptr;
    for (RectTransform* r : {handleRef_.Get(handleRect), fillRef_.Get(fillRect)})
        if (!track && r && r->transform().parent())
            track = r->transform().parent()->gameObject().GetComponent<RectTransform>();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocalPointInRectangle(screenPoint, local)) return;
    Rect r = track->rect();
    int a = axis();
    if (r.size()[a] <= 0) return;
    // On a track from -100 to 100, a pointer at -50 gives 0.25, or 0.75 when reversed. Beyond the
    // ends it is held at 0 or 1.
    float t = Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace ws
