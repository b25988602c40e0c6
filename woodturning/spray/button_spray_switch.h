#pragma once
// The button that swaps the spray can for the finger and back. It shows the tool in hand, whose
// glow breathes slowly so the player sees there is another tool to try.
#include "engine/component.h"
#include "engine/math/curve.h"
#include "engine/tween/tween.h"

namespace ws {

class UIImage;

class ButtonSpraySwitch : public Component {
public:
    UIImage* imageFingerNormal = nullptr;
    UIImage* imageFingerGlow = nullptr;
    UIImage* imageSprayNormal = nullptr;
    UIImage* imageSprayGlow = nullptr;
    Tween glowTween;
    // One breath of the glow, 0 to 1 and back.
    AnimationCurve glowAnimationCurve = DefaultGlowCurve();

    static constexpr float kGlowSeconds = 3;

    void SetMode(bool isFinger);
    bool isFinger() const { return isFinger_; }

    static AnimationCurve DefaultGlowCurve();

private:
    bool isFinger_ = false;
};

}  // namespace ws
