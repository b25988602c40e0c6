#pragma once
// The machine's push button: down while the cutter runs, up otherwise.
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace ws {

class Transform;

class LatheButton : public Component {
public:
    static constexpr Vector3 kPressedPosition{0, 1.65f, 0};
    static constexpr Vector3 kReleasedPosition{0, 3, 0};

    Transform* buttonTransform = nullptr;
    float animateDuration = 0.05f;

    // Pressed (`flag`) or released; animated, any move still running is stopped first.
    void SetActive(bool flag, bool animated);

private:
    Tween move_;
};

}  // namespace ws
