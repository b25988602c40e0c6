#pragma once
// One of the three result stars: dark until earned, then it fades up to full brightness.
#include "engine/component.h"

namespace ws {

class UIImage;

class GlowStar : public Component {
public:
    static constexpr float kFadeSeconds = 0.35f;

    UIImage* image = nullptr;
    bool isLightOn = false;

    void LightOn();
    // Out at once: a reopened screen starts from dark stars.
    void LightOff();
};

}  // namespace ws
