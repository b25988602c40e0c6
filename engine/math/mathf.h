#pragma once
// Small scalar and vector helpers the game's motion and scoring code share.
#include <limits>

#include "engine/math/math.h"

namespace ws {

// Banker's rounding: halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -1.5 -> -2). Every
// integer the game shows or scores is rounded this way.
float RoundHalfToEven(float v);
int RoundToInt(float v);

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

// True when the two values differ by no more than a few float steps at their magnitude.
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
// Like MoveTowards for angles in degrees, taking the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta);

// A critically damped spring towards `target` that arrives in roughly `smoothTime` seconds;
// `velocity` carries the spring's state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp between angles in degrees along the short way (t clamped to 0..1).
float LerpAngle(float a, float b, float t);
// Hermite smoothing between from and to (t clamped to 0..1).
float SmoothStep(float from, float to, float t);

}  // namespace ws
