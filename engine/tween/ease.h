#pragma once
// Easing functions: how a tween spends its time between start and end.
#include <string_view>

namespace ws {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when the game names no ease.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress for time fraction t; t is clamped to 0..1 and the ends are exactly 0 and 1
// (Back and Elastic overshoot in between).
float Evaluate(Ease ease, float t);

// "OutQuad", "outquad", "OUTQUAD"... An unknown name logs a warning (naming `source` when given)
// and gives `fallback`.
Ease ParseEase(std::string_view name, Ease fallback = kDefaultEase, std::string_view source = {});
std::string_view EaseName(Ease ease);

}  // namespace ws
