/*
 * Turns a position from 0 to 1 into a colour by sampling colour keys and alpha keys separately.
 * Load parses a file and hands the JSON to FromJson, which checks it and passes both lists to
 * SetKeys; the constructor ends there too. SetKeys sorts by time, and Evaluate relies on that
 * order when it runs Sample over each list. The mode is read at each Evaluate, so changing it
 * needs no new keys.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

namespace {

// Shared by colour and alpha keys: the value at t for keys sorted by time.
template <class Key, class Get>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
    using V = decltype(get(keys.front()));
    if (keys.empty()) return V(1);
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Stops at the first key at or past t. With two inner keys at 0.5, t = 0.5 gives the first of
    // them and a slightly larger t starts from the second, which makes a hard step.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // Fixed takes the key ahead: with keys at 0.2 and 0.6, t = 0.3 gives the 0.6 key. Blend gets f
    // = 0.1 / 0.4 = 0.25, a quarter of the way between them.
    if (mode == GradientMode::Fixed) return get(b);
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return get(a) + (get(b) - get(a)) * f;
}

std::optional<float> Number(const nlohmann::json& j) {
    if (!j.is_number()) return std::nullopt;
    float v = j.get<float>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A fourth array element is accepted but not read, since alpha has its own keys. Array channels
// must be finite but are not limited to 0..1.
std::optional<Vector3> ParseColor(const nlohmann::json& j) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        Vector3 c;
        for (int i = 0; i < 3; ++i) {
            auto v = Number(j[static_cast<size_t>(i)]);
            if (!v) return std::nullopt;
            c[i] = *v;
        }
        return c;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 || s[0] != '#') return std::nullopt;
        Vector3 c;
        for (int i = 0; i < 3; ++i) {
            std::string part = s.substr(1 + static_cast<size_t>(i) * 2, 2);
            // stoi alone would accept a sign or leading space, as in "+5", and throw when it finds
            // no digit, so both characters are tested first. "#FF8000" gives 1, 128 / 255 (about
            // 0.502) and 0.
            if (!std::isxdigit(static_cast<unsigned char>(part[0])) ||
                !std::isxdigit(static_cast<unsigned char>(part[1])))
                return std::nullopt;
            c[i] = static_cast<float>(std::stoi(part, nullptr, 16)) / 255.0f;
        }
        return c;
    }
    return std::nullopt;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode m)
    : mode(m) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColor(Color a, Color b) {
    return Gradient({{Vector3(a), 0}, {Vector3(b), 1}}, {{a.a, 0}, {b.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys with equal times keep their given order, which decides the two sides of a
    // hard step. Times are not clamped: with keys at 0 and 2, t = 1 is only half blended.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Vector3 rgb = Sample(colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; });
    float a = Sample(alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb, a);
}

std::optional<Gradient> Gradient::FromJson(const nlohmann::json& j, std::string_view source) {
    auto fail = [&](const std::string& why) {
        Log::Error("Gradient in " + std::string(source) + " is invalid: " + why);
        return std::nullopt;
    };
    if (!j.is_object()) return fail("expected an object with colorKeys and alphaKeys");
    Gradient g;
    if (j.contains("mode")) {
        std::string m = j["mode"].is_string() ? j["mode"].get<std::string>() : "";
        if (m == "blend")
            g.mode = GradientMode::Blend;
        else if (m == "fixed")
            g.mode = GradientMode::Fixed;
        else
            return fail("mode must be \"blend\" or \"fixed\"");
    }
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (j.contains("colorKeys")) {
        if (!j["colorKeys"].is_array()) return fail("colorKeys must be a list");
        for (const auto& k : j["colorKeys"]) {
            // The type and presence tests come first because operator[] on const JSON needs an
            // existing member. One bad key rejects the whole gradient.
            auto t = k.is_object() && k.contains("t") ? Number(k["t"]) : std::nullopt;
            auto c = k.is_object() && k.contains("color") ? ParseColor(k["color"]) : std::nullopt;
            if (!t || !c) return fail("each colour key needs \"t\" and \"color\" ([r,g,b] or \"#RRGGBB\")");
            colors.push_back({*c, *t});
        }
    }
    if (j.contains("alphaKeys")) {
        if (!j["alphaKeys"].is_array()) return fail("alphaKeys must be a list");
        for (const auto& k : j["alphaKeys"]) {
            auto t = k.is_object() && k.contains("t") ? Number(k["t"]) : std::nullopt;
            auto a = k.is_object() && k.contains("a") ? Number(k["a"]) : std::nullopt;
            if (!t || !a) return fail("each alpha key needs numbers \"t\" and \"a\"");
            alphas.push_back({*a, *t});
        }
    }
    g.SetKeys(std::move(colors), std::move(alphas));
    return g;
}

std::optional<Gradient> Gradient::Load(const std::string& path) {
    auto text = ReadFileText(path);
    if (!text) {
        Log::Error("Gradient file " + path + " couldn't be read");
        return std::nullopt;
    }
    // The false argument turns off parse exceptions; bad text comes back as a discarded value
    // instead.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("Gradient file " + path + " is not valid JSON");
        return std::nullopt;
    }
    return FromJson(j, path);
}

}  // namespace ws
