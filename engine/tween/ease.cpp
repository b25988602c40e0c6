/*
 * Maps a time fraction to eased progress and converts between eases and their names. Evaluate
 * settles both ends itself and leaves only fractions strictly between 0 and 1 to the formulas. The
 * name table and the enum are tied by position, so both name conversions rely on the two lists
 * having the same order.
 */
#include "engine/tween/ease.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/math/math.h"

namespace ws {

namespace {

// Indexed by the enum's value: a new ease must go at the same place in both lists, or names will
// select the wrong curve.
constexpr std::string_view kNames[] = {
    "Linear",       "InSine",    "OutSine",    "InOutSine",   "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",      "OutCubic",  "InOutCubic", "InQuart",     "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo",      "InOutExpo", "InBack",     "OutBack",     "InOutBack", "InElastic",  "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce",
};
constexpr int kEaseCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas joined where each reaches 1. Since n is d squared, the first gets there at t =
// 1/d, about 0.364; the next ones dip to 0.75, 0.9375 and 0.984375 before the curve ends at 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t strictly inside 0..1, as some formulas miss the ends: InExpo at 0 gives 2^-10, about
// 0.001, not 0.
float Raw(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The InOut forms squeeze the In curve into the first half and its mirror into the
            // second, meeting at 0.5. Here t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        // Passes 1 and comes back: at t = 0.58, u is -0.42 and the result is about 1.10.
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: {
            constexpr float c = 2 * kPi / 3;
            // The phase offset makes the sine exactly -1 at t = 1, so the curve arrives at 1 as
            // the growing power reaches 1.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            // An In bounce is the Out bounce turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then behaves as Linear; EaseName names such
    // a value "Linear" too.
    return t;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: passing tolower a negative char is undefined behaviour.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0.0f;  // NaN lands here too
    if (t >= 1) return 1.0f;
    return Raw(ease, t);
}

// The whole name must match, ignoring case; the index of the match is the enum value.
Ease ParseEase(std::string_view name, Ease fallback, std::string_view source) {
    for (int i = 0; i < kEaseCount; ++i)
        if (SameNoCase(name, kNames[i])) return static_cast<Ease>(i);
    std::string where = source.empty() ? std::string() : " in " + std::string(source);
    Log::Warning("Unknown ease '" + std::string(name) + "'" + where + ", using " +
                 std::string(EaseName(fallback)));
    return fallback;
}

std::string_view EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

}  // namespace ws
