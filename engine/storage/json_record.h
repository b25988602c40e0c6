#pragma once
// Reading and writing plain records (the profile, settings, tuning files) with nlohmann-json,
// tolerantly: a missing member keeps the field's default, an unknown member is ignored, and a member
// of the wrong type keeps the default with a warning naming it. One broken member never costs the
// player the rest of the document.
//
// A record lists its members once, in order, for both directions:
//     struct Profile { int coins = 0; std::string name = "Player"; };
//     template <class V> void VisitMembers(V& v, Profile& p) { v("coins", p.coins); v("name", p.name); }
//     ReadRecord(json, profile, "profile.json");
//     nlohmann::ordered_json out = WriteRecord(profile);  // members in that order
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ws {

namespace json_detail {
void WarnWrongType(std::string_view where, const char* member, const char* wanted, const char* got);
struct MemberProbe {
    template <class F>
    void operator()(const char*, F&) {}
};
}  // namespace json_detail

// A struct with a VisitMembers: read and written member by member, also when nested in another.
template <class T>
concept JsonRecord = requires(json_detail::MemberProbe& probe, T& t) {
    VisitMembers(probe, t);
};

template <class Json, class R>
void ReadRecord(const Json& j, R& record, std::string_view where = {});
template <class R>
nlohmann::ordered_json WriteRecord(const R& record);

// Reads `j[name]` into `field` if it is there and of the right kind; returns whether it did.
// Integers must be whole JSON numbers that fit the field; a float field takes any number; a bool
// takes only true or false. Other types go through nlohmann's from_json and keep the default if
// that fails. `where` (a file name) goes into the warning.
template <class Json, class T>
bool ReadMember(const Json& j, const char* name, T& field, std::string_view where = {}) {
    if (!j.is_object()) return false;
    auto it = j.find(name);
    if (it == j.end()) return false;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean())
            return json_detail::WarnWrongType(where, name, "true or false", v.type_name()), false;
        field = v.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        bool fits = false;
        if (v.is_number_unsigned()) {
            fits = v.template get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        } else if (v.is_number_integer()) {
            auto x = v.template get<int64_t>();
            fits =
                x >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                (x < 0 || static_cast<uint64_t>(x) <= static_cast<uint64_t>(std::numeric_limits<T>::max()));
        }
        if (!fits)
            return json_detail::WarnWrongType(where, name, "a whole number in range", v.type_name()), false;
        field = v.template get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) return json_detail::WarnWrongType(where, name, "a number", v.type_name()), false;
        field = v.template get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return json_detail::WarnWrongType(where, name, "a string", v.type_name()), false;
        field = v.template get<std::string>();
    } else if constexpr (JsonRecord<T>) {
        if (!v.is_object()) return json_detail::WarnWrongType(where, name, "an object", v.type_name()), false;
        ReadRecord(v, field, where);
    } else {
        try {
            T read = v.template get<T>();
            field = std::move(read);
        } catch (const nlohmann::json::exception&) {
            json_detail::WarnWrongType(where, name, "a value of its kind", v.type_name());
            return false;
        }
    }
    return true;
}

template <class T>
void WriteMember(nlohmann::ordered_json& j, const char* name, const T& field) {
    if constexpr (JsonRecord<T>)
        j[name] = WriteRecord(field);
    else
        j[name] = field;
}

// Whole records through their VisitMembers (see the top of this file).
template <class Json, class R>
void ReadRecord(const Json& j, R& record, std::string_view where) {
    auto reader = [&](const char* name, auto& field) { ReadMember(j, name, field, where); };
    VisitMembers(reader, record);
}

template <class R>
nlohmann::ordered_json WriteRecord(const R& record) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    auto writer = [&](const char* name, auto& field) { WriteMember(j, name, field); };
    VisitMembers(writer, const_cast<R&>(record));  // the writer only reads
    return j;
}

// Parses a document that must be a JSON object; otherwise logs an error naming `where` and gives
// nullopt. Never throws.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string_view where);

}  // namespace ws
