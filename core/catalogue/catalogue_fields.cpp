/*
 * Turns the members of a parsed JSON object into checked C++ values and refuses a wrong kind or
 * range with a message saying what was expected. A simple read first asks Member, which looks up
 * the name and settles absence and earlier faults, then checks the value and writes the caller's
 * variable only on success. Object and Objects hand out readers over nested JSON that share the
 * one fault, so a failure inside also stops the outer entry's reads. Unlock, Grain and Bark are
 * built from these simpler reads.
 */
#include "core/catalogue/catalogue_fields.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace ws {

namespace {

using nlohmann::json;

// May write `out` even when it returns false, so callers that must keep an old value pass a local.
// A number too large for a float, such as 1e39, turns infinite and is refused.
bool ReadNumber(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

// Starts from all ones, so a colour with three channels gets alpha 1, and writes `out` only once
// every channel has passed. "#80FF00" gives 128/255 = 0.502, 1, 0 and alpha 1.
bool ReadColor(const json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        Color c(1);
        for (size_t i = 0; i < j.size(); ++i)
            if (!ReadNumber(j[i], c[static_cast<int>(i)]) || c[static_cast<int>(i)] < 0 ||
                c[static_cast<int>(i)] > 1)
                return false;
        out = c;
        return true;
    }
    if (!j.is_string()) return false;
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    Color c(1);
    // Checked digit by digit because std::stoi alone would accept a pair such as "+F" or "1G" and
    // would throw on "GG".
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    for (size_t i = 0; 1 + i * 2 < s.size(); ++i)
        c[static_cast<int>(i)] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
    out = c;
    return true;
}

// std::to_string gives six decimals, so 0.01 comes as "0.010000" and is cut to "0.01", while 64
// becomes "64." and then loses its point. The point stops the trimming, so the zero of 10
// survives.
std::string Range(float min, float max) {
    auto text = [](float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return text(min) + " to " + text(max);
}

}  // namespace

// The pointer aims into the entry's own JSON, so it holds only while that JSON lives unchanged.
// find gives end() on JSON that is not an object, so such an entry reads as having no members.
const json* EntryFields::Member(const char* name, bool required) {
    if (fault_.found()) return nullptr;
    auto it = entry_.find(name);
    if (it == entry_.end()) {
        if (required || everyMemberRequired_) Fail(std::string("has no '") + name + "'");
        return nullptr;
    }
    return &*it;
}

bool EntryFields::String(const char* name, std::string& out, bool required) {
    const json* v = Member(name, required);
    // Null covers two cases that the fault tells apart: an absent optional member is a success
    // that leaves `out` as it was, while a fault, new or earlier, is a failure. Bool through
    // Strings repeat this.
    if (!v) return !fault_.found();
    if (!v->is_string() || v->get<std::string>().empty())
        return Fail(std::string("'") + name + "' should be a non-empty string");
    out = v->get<std::string>();
    return true;
}

bool EntryFields::Bool(const char* name, bool& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    if (!v->is_boolean()) return Fail(std::string("'") + name + "' should be true or false");
    out = v->get<bool>();
    return true;
}

bool EntryFields::Int(const char* name, int& out, int min, int max, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    // Compared as long long before narrowing, so 3000000000 is refused instead of wrapping into an
    // int. A value written 8.0 is a JSON float and is refused too.
    if (!v->is_number_integer() || v->get<long long>() < min || v->get<long long>() > max)
        return Fail(std::string("'") + name + "' should be a whole number from " + std::to_string(min) +
                    " to " + std::to_string(max) + " but is " + v->dump());
    out = v->get<int>();
    return true;
}

bool EntryFields::Float(const char* name, float& out, float min, float max, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    float f = 0;
    if (!ReadNumber(*v, f) || f < min || f > max)
        return Fail(std::string("'") + name + "' should be a number from " + Range(min, max) + " but is " +
                    v->dump());
    out = f;
    return true;
}

bool EntryFields::Color(const char* name, ws::Color& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    if (!ReadColor(*v, out))
        return Fail(std::string("'") + name +
                    "' should be a colour (\"#RRGGBB\" or [r, g, b] from 0 to 1) but is " + v->dump());
    return true;
}

bool EntryFields::Vector(const char* name, Vector2& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    Vector2 p(0);
    if (!v->is_array() || v->size() != 2 || !ReadNumber((*v)[0], p.x) || !ReadNumber((*v)[1], p.y))
        return Fail(std::string("'") + name + "' should be two numbers [x, y]");
    out = p;
    return true;
}

bool EntryFields::Vector(const char* name, Vector3& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    Vector3 p(0);
    if (!v->is_array() || v->size() != 3 || !ReadNumber((*v)[0], p.x) || !ReadNumber((*v)[1], p.y) ||
        !ReadNumber((*v)[2], p.z))
        return Fail(std::string("'") + name + "' should be three numbers [x, y, z]");
    out = p;
    return true;
}

bool EntryFields::Curve(const char* name, AnimationCurve& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    const std::string what = std::string("'") + name + "'";
    if (!v->is_array() || v->empty())
        return Fail(what + " should be a list of keys {\"t\": time, \"v\": value}");
    std::vector<Keyframe> keys;
    for (const json& item : *v) {
        Keyframe key;
        auto number = [&item](const char* member, float& to) {
            return !item.contains(member) || ReadNumber(item[member], to);
        };
        // The order matters: `number` looks members up by name, which needs an object, and it lets
        // an absent one through, so "t" and "v" are checked for presence first. Keys count from 1:
        // a fault after two good keys names key 3.
        if (!item.is_object() || !item.contains("t") || !item.contains("v") || !number("t", key.time) ||
            !number("v", key.value) || !number("in", key.inTangent) || !number("out", key.outTangent))
            return Fail(what + ": key " + std::to_string(keys.size() + 1) + " is " + item.dump() +
                        ", not {\"t\": time, \"v\": value} with numbers");
        keys.push_back(key);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

bool EntryFields::Colors(const char* name, std::vector<ws::Color>& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    if (!v->is_array() || v->empty()) return Fail(std::string("'") + name + "' should be a list of colours");
    std::vector<ws::Color> colors;
    for (const json& item : *v) {
        ws::Color c(1);
        if (!ReadColor(item, c))
            return Fail(std::string("'") + name + "': colour " + std::to_string(colors.size() + 1) + " is " +
                        item.dump() + ", not a colour");
        colors.push_back(c);
    }
    out = std::move(colors);
    return true;
}

// Unlike Colors, this accepts an empty list, which then replaces what `out` held; an empty string
// inside the list is still a fault.
bool EntryFields::Strings(const char* name, std::vector<std::string>& out, bool required) {
    const json* v = Member(name, required);
    if (!v) return !fault_.found();
    if (!v->is_array()) return Fail(std::string("'") + name + "' should be a list of ids");
    std::vector<std::string> list;
    for (const json& item : *v) {
        if (!item.is_string() || item.get<std::string>().empty())
            return Fail(std::string("'") + name + "': entry " + std::to_string(list.size() + 1) +
                        " is not an id");
        list.push_back(item.get<std::string>());
    }
    out = std::move(list);
    return true;
}

EntryFields EntryFields::Object(const char* name, bool required) {
    // Static because the returned fields keep a reference to their JSON, so the empty object must
    // outlive this call.
    static const json kEmpty = json::object();
    const json* v = Member(name, required);
    if (v && !v->is_object()) Fail(std::string("'") + name + "' should be an object");
    // A member of the wrong kind also gets the empty object, but its fault is already recorded, so
    // reads through the returned fields fail.
    return EntryFields(v && v->is_object() ? *v : kEmpty, label_ + " '" + name + "'", fault_,
                       everyMemberRequired_);
}

std::vector<EntryFields> EntryFields::Objects(const char* name, bool required) {
    std::vector<EntryFields> list;
    const json* v = Member(name, required);
    if (!v) return list;
    if (!v->is_array() || v->empty()) {
        Fail(std::string("'") + name + "' should be a list of objects");
        return list;
    }
    for (const json& item : *v) {
        if (!item.is_object()) {
            Fail(std::string("'") + name + "': entry " + std::to_string(list.size() + 1) +
                 " is not an object");
            // Drops the readers gathered so far: a bad third entry gives no readers rather than
            // two.
            return {};
        }
        list.emplace_back(item, label_ + " '" + name + "' entry " + std::to_string(list.size() + 1), fault_,
                          everyMemberRequired_);
    }
    return list;
}

bool EntryFields::Unlock(UnlockCurrency& currency, int& amount) {
    currency = UnlockCurrency::None;
    amount = 0;
    if (const json* v = Member("currencyType", false)) {
        std::optional<UnlockCurrency> read;
        if (v->is_string()) read = UnlockCurrencyFromName(v->get<std::string>());
        if (v->is_number_integer()) read = UnlockCurrencyFromStored(v->get<long long>());
        if (!read)
            return Fail(
                "'currencyType' should be \"None\", \"Cash\", \"Ads\", \"Day\" or \"Level\" (or 0, 3824, "
                "4893, 5843, 6842) but is " +
                v->dump());
        currency = *read;
    }
    // Member also gives null after an earlier fault, so skipping the branch above doesn't prove
    // that the item is free.
    if (fault_.found()) return false;
    // For these three the amount must be present: "Level" without one is a fault, and "Level" with
    // 0 is out of range. None and Ads may leave it out and keep 0, unless every member is
    // required.
    const bool counted = currency == UnlockCurrency::Cash || currency == UnlockCurrency::Day ||
                         currency == UnlockCurrency::Level;
    // Day and level count from 1; a price of 0 coins is a free item written the long way, but harmless.
    return Int("amount", amount, currency == UnlockCurrency::Cash ? 0 : (counted ? 1 : 0),
               std::numeric_limits<int>::max(), counted);
}

bool EntryFields::Grain(const char* name, WoodGrain& out, bool required) {
    // Object would give an empty object here, and the required "light" and "dark" would then turn
    // an absent optional grain into a fault.
    if (!required && !Has(name)) return !fault_.found();
    EntryFields g = Object(name, required);
    // Int reads into an int, so the seed passes through one, and its range from 0 up makes the
    // cast back exact. The chain below stops at the first failure, with the members read before it
    // already changed in `out`.
    int seed = static_cast<int>(out.seed);
    bool ok = g.Color("light", out.light, true) && g.Color("dark", out.dark, true) &&
              g.Float("ringSpacing", out.ringSpacing, 0.01f, 1) &&
              g.Float("ringSharpness", out.ringSharpness, 0, 1) && g.Float("figure", out.figure, 0, 2) &&
              g.Float("pores", out.pores, 0, 1) && g.Float("noise", out.noise, 0, 1) &&
              g.Int("seed", seed, 0, std::numeric_limits<int>::max());
    out.seed = static_cast<unsigned>(seed);
    return ok && !fault_.found();
}

bool EntryFields::Bark(const char* name, BarkLook& out, bool required) {
    if (!required && !Has(name)) return !fault_.found();
    EntryFields b = Object(name, required);
    int seed = static_cast<int>(out.seed);
    // Only "color" is required by this call; the other members, when absent, keep the values `out`
    // came with, unless every member is required.
    bool ok = b.Color("color", out.color, true) && b.Color("furrow", out.furrow) &&
              b.Float("ridges", out.ridges, 1, 64) && b.Float("roughness", out.roughness, 0, 1) &&
              b.Int("seed", seed, 0, std::numeric_limits<int>::max());
    out.seed = static_cast<unsigned>(seed);
    return ok && !fault_.found();
}

}  // namespace ws
