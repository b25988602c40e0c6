/*
 * Builds, samples and converts keyframed curves. Evaluate finds the two keys around a time by
 * binary search, so the keys must stay sorted: the constructor sorts them and AddKey inserts in
 * place. Load reads and parses a file, then leaves checking the keys to FromJson; each failure is
 * logged and gives null.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and a jump goes from the first one's
    // value to the last one's.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at both ends make the cubic a straight line: (0, 0) to (2, 10) gives 5. Equal
    // times would divide by zero, so they get 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // The new key goes after those with the same time: adding 1 to times 0, 1, 2 returns index 2.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(it, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time ends here too; the search below would find no key
    // for it.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above put `time` strictly between the first and last keys, so the result has a
    // key before it and is never the end.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // A step needs only one of the two tangents to be infinite. In the formula below it would give
    // infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights: at s = 0 only a.value counts, at s = 1 only b.value. Tangents are per
    // second while s runs from 0 to 1, hence the factor dt. With flat tangents, values 0 and 10 at
    // s = 0.25 give h01 = 0.15625, so 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& j, std::string_view source) {
    const nlohmann::json* list = &j;
    // An object without "keys" stays as it is and fails the array check.
    if (j.is_object() && j.contains("keys")) list = &j["keys"];
    auto fail = [&](const std::string& why) {
        Log::Error("Curve in " + std::string(source) + " is invalid: " + why);
        return std::nullopt;
    };
    if (!list->is_array()) return fail("expected a list of keys");
    if (list->empty()) return fail("it has no keys");
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& k = (*list)[i];
        std::string at = "key " + std::to_string(i);
        if (!k.is_object() || !k.contains("t") || !k.contains("v"))
            return fail(at + " needs \"t\" and \"v\"");
        // A missing field gives the fallback; null means that it is there but isn't a number.
        auto number = [&](const char* name, float fallback) -> std::optional<float> {
            if (!k.contains(name)) return fallback;
            if (!k[name].is_number()) return std::nullopt;
            return k[name].get<float>();
        };
        auto t = number("t", 0), v = number("v", 0), in = number("in", 0), out = number("out", 0);
        if (!t || !v || !in || !out) return fail(at + " has a value that is not a number");
        // A NaN time would break the sort order. Tangents are not checked, as an infinite one is a
        // valid step.
        if (!std::isfinite(*t) || !std::isfinite(*v))
            return fail(at + " has a time or value that is not finite");
        keys.push_back({*t, *v, *in, *out});
    }
    return AnimationCurve(std::move(keys));
}

std::optional<AnimationCurve> AnimationCurve::Load(const std::string& path) {
    auto text = ReadFileText(path);
    if (!text) {
        Log::Error("Curve file " + path + " couldn't be read");
        return std::nullopt;
    }
    // The false turns exceptions off, so bad text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("Curve file " + path + " is not valid JSON");
        return std::nullopt;
    }
    return FromJson(j, path);
}

// Gives the plain list form in time order, with zero tangents written out too.
nlohmann::json AnimationCurve::ToJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const Keyframe& k : keys_)
        out.push_back({{"t", k.time}, {"v", k.value}, {"in", k.inTangent}, {"out", k.outTangent}});
    return out;
}

}  // namespace ws
