#pragma once
// A colour ramp over 0..1 from separate colour and alpha keys (colour over a particle's life,
// wood tints, UI flashes).
//
// JSON form:
//   {"mode": "blend" | "fixed",
//    "colorKeys": [{"t": 0, "color": [r, g, b]} or {"t": 0, "color": "#RRGGBB"}, ...],
//    "alphaKeys": [{"t": 0, "a": 1}, ...]}
// Channels are 0..1; "mode" defaults to blend and a missing key list to a single opaque white key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/math.h"

namespace ws {

struct GradientColorKey {
    Vector3 color{1};
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // each key's colour holds from the previous key up to its own time
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    // From `a` at 0 to `b` at 1, alpha included.
    static Gradient TwoColor(Color a, Color b);

    // Keys are kept sorted by time. No keys means white, opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode = GradientMode::Blend;

    // t is clamped to 0..1.
    Color Evaluate(float t) const;

    // Null (after an error log naming `source`) when the JSON is not a valid gradient.
    static std::optional<Gradient> FromJson(const nlohmann::json& j, std::string_view source);
    static std::optional<Gradient> Load(const std::string& path);

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace ws
