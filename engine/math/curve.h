#pragma once
// A keyframed curve (cubic Hermite between keys), for tuned motion: tween easing, particle size
// over life, anything a designer shapes by hand.
//
// JSON form: either an array of keys or {"keys": [...]}, each key
//   {"t": time, "v": value, "in": inTangent, "out": outTangent}
// where "in" and "out" default to 0. Keys may come in any order; they are sorted by time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ws {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key; an infinite slope holds the
    // previous value until the next key (a step).
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S from (t0, v0) to (t1, v1) that leaves and arrives flat.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Clamped outside the keys' range; an empty curve gives 0.
    float Evaluate(float time) const;

    // Keeps the keys sorted; returns the new key's index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }

    // Null (after an error log naming `source`) when the JSON is not a list of valid keys.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& j, std::string_view source);
    static std::optional<AnimationCurve> Load(const std::string& path);
    nlohmann::json ToJson() const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace ws
