#pragma once
// Keeps a screen's top row clear of the notch: when created, its target moves down (or grows) by
// the share of the screen above the safe area.
#include "engine/component.h"
#include "engine/context.h"
#include "engine/math/math.h"

namespace ws {

class RectTransform;

class AvoidSafeArea : public Component {
public:
    RectTransform* rectTransformCanvas = nullptr;  // null: the root canvas above
    RectTransform* rectTransformTarget = nullptr;  // null: this object's own rect
    bool updateSize = true;
    float sizeRatio = 1;
    bool updatePosition = false;
    float positionRatio = 1;
    // A row along the bottom edge moves up, clear of the home bar, instead of down from a notch.
    bool fromBottom = false;

    // The share of the screen's height above the safe area, worked out once and kept.
    static float GetUnsafeAreaRatio(Vector2 screen);

protected:
    // At Start rather than Awake, so the fields a builder sets after AddComponent count.
    void Start() override;

private:
    struct Slot {
        float unsafeAreaRatio = -1;
    };
    static constexpr ContextValue<Slot, &Slot::unsafeAreaRatio> unsafeAreaRatio{};
};

}  // namespace ws
