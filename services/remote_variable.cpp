/*
 * Moves a tuning variable's value between the preferences, the service's ConfigValue and the typed
 * Value the game reads. Each method picks its branch by V at compile time, so one body serves all
 * four kinds. Load and Reflect both fall back to the Value already held, so a missing preference
 * or a refused service value changes nothing. Reflect changes memory only; the new value reaches
 * the preferences when Save is called.
 */
#include "services/remote_variable.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/log.h"
#include "engine/math/number_text.h"
#include "engine/storage/preferences.h"

namespace ws {
namespace {

// Words for Reflect's refusal warning; the default case speaks for StringType.
const char* KindName(uint8_t type) {
    switch (type) {
        case Variable::BoolType:
            return "true or false";
        case Variable::IntType:
            return "a whole number";
        case Variable::FloatType:
            return "a number";
        default:
            return "a string";
    }
}

}  // namespace

template <class V, uint8_t kType>
void TypedVariable<V, kType>::Load(const Preferences& prefs) {
    // A bool travels as 0 or 1, and any stored integer other than 0 reads back as true.
    if constexpr (std::is_same_v<V, bool>)
        Value = prefs.GetInt(Key, Value ? 1 : 0) != 0;
    else if constexpr (std::is_same_v<V, int32_t>)
        Value = prefs.GetInt(Key, Value);
    else if constexpr (std::is_same_v<V, float>)
        Value = prefs.GetFloat(Key, Value);
    else
        Value = prefs.GetString(Key, Value);
}

template <class V, uint8_t kType>
void TypedVariable<V, kType>::Save(Preferences& prefs) const {
    if constexpr (std::is_same_v<V, bool>)
        prefs.SetInt(Key, Value ? 1 : 0);
    else if constexpr (std::is_same_v<V, int32_t>)
        prefs.SetInt(Key, Value);
    else if constexpr (std::is_same_v<V, float>)
        prefs.SetFloat(Key, Value);
    else
        prefs.SetString(Key, Value);
}

template <class V, uint8_t kType>
void TypedVariable<V, kType>::Reflect(const ConfigValue& value) {
    if constexpr (std::is_same_v<V, bool>) {
        if (auto* b = std::get_if<bool>(&value)) return void(Value = *b);
    } else if constexpr (std::is_same_v<V, int32_t>) {
        // The service keeps 64 bits; the game's counters are 32 (wraps like the service's cast). A
        // value that changes on the way is almost always a typo in the console, so it is said aloud.
        if (auto* i = std::get_if<int64_t>(&value)) {
            // Keeps the low 32 bits: 4294967297 becomes 1, and 3000000000 becomes -1294967296. The
            // comparison below widens Value back to 64 bits, so it sees every loss.
            Value = static_cast<int32_t>(*i);
            if (Value != *i)
                Log::Warning("RemoteConfig - " + Key + ": the service's " + std::to_string(*i) +
                             " doesn't fit 32 bits; cut to " + std::to_string(Value));
            return;
        }
    } else if constexpr (std::is_same_v<V, float>) {
        if (auto* d = std::get_if<double>(&value)) {
            // A float can't hold it (or it is no number at all): keep the value the game has.
            if (std::isfinite(*d) && std::abs(*d) <= std::numeric_limits<float>::max())
                return void(Value = static_cast<float>(*d));
            Log::Warning("RemoteConfig - " + Key + ": the service's " + std::to_string(*d) +
                         " doesn't fit a float; keeping " + ValueText());
            return;
        }
        // A whole number can arrive as an integer, so a float variable takes that too. Above
        // 16777216 the nearest float is stored, without a warning.
        if (auto* i = std::get_if<int64_t>(&value)) return void(Value = static_cast<float>(*i));
    } else {
        if (auto* s = std::get_if<std::string>(&value)) return void(Value = *s);
    }
    // Reached only when the value held no accepted kind, since each branch that handles one
    // returns. Value is still untouched here.
    Log::Warning("RemoteConfig - " + Key + ": the service's value is not " + KindName(kType) + "; keeping " +
                 ValueText());
}

template <class V, uint8_t kType>
ConfigValue TypedVariable<V, kType>::Boxed() const {
    // Widened to the same 64-bit kinds that Reflect looks for, so a boxed value can be reflected
    // back.
    if constexpr (std::is_same_v<V, int32_t>)
        return static_cast<int64_t>(Value);
    else if constexpr (std::is_same_v<V, float>)
        return static_cast<double>(Value);
    else
        return Value;
}

template <class V, uint8_t kType>
std::string TypedVariable<V, kType>::ValueText() const {
    if constexpr (std::is_same_v<V, bool>) {
        return Value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, float>) {
        return ShortestText(Value);
    } else if constexpr (std::is_same_v<V, int32_t>) {
        return std::to_string(Value);
    } else {
        return Value;
    }
}

// The header declares these four extern and the bodies exist only here, so a new kind of variable
// needs its own line in both places or it won't link.
template class TypedVariable<bool, Variable::BoolType>;
template class TypedVariable<int32_t, Variable::IntType>;
template class TypedVariable<float, Variable::FloatType>;
template class TypedVariable<std::string, Variable::StringType>;

}  // namespace ws
