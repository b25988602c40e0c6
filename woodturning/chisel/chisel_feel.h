#pragma once
// How the chisel feels in the hand: its speed in and out of the wood, and the pitch and the
// resistance that follow the direction it is pushed in. Pure numbers, shared by the chisel and
// its tests.
#include <cmath>

#include "engine/math/math.h"

namespace ws::ChiselFeel {

// Free in the air, held back hard against the target's border when pushing into it.
inline constexpr float kFreeSpeed = 60;
inline constexpr float kPatternBrake = 0.88f;
// Speeds up slowly and brakes fast.
inline constexpr float kSpeedUpRate = 5;
inline constexpr float kBrakeRate = 40;

// How long the border has been pressed does not change the brake: only the direction counts.
inline float TargetSpeed(bool contactWood, bool contactPattern, float contactWoodFriction) {
    if (!contactWood) return kFreeSpeed;
    if (!contactPattern) return 1;
    return contactWoodFriction < 0 ? 1 : 1 - kPatternBrake * Clamp01(contactWoodFriction);
}

inline float SpeedLerpRate(float targetSpeed, float currentSpeed) {
    return targetSpeed > currentSpeed ? kSpeedUpRate : kBrakeRate;
}

// 0 pushing sideways or pulling back, 1 pushing straight up into the wood.
inline float UpwardShare(Vector2 move) {
    float up = std::max(move.y, 0.0f);
    float sum = std::abs(move.x) + up;
    return sum > 0 ? Clamp01(up / sum) : 0;
}

// Resistance of the last move: 1 straight up, about 0.90 sideways, 0 straight down.
inline float Friction(Vector2 move) {
    float length = std::sqrt(move.x * move.x + move.y * move.y);
    float dy = length > 0.00001f ? move.y / length : 0;
    return std::pow(Clamp01((dy + 1) / 2), 0.15f);
}

// Stereo pan of the cutting sound from the chisel's x: -0.85 at the left of the lathe, 0.85 at
// the right.
inline float Pan(float x) {
    return Clamp01((x + 5) / 10) * 1.7f - 0.85f;
}

}  // namespace ws::ChiselFeel
