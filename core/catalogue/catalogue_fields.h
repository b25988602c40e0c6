#pragma once
// Reading the members of one catalogue entry strictly: an author's typo should be named, not
// quietly replaced by a default. A member that is absent keeps the field's default unless it is
// required; one that is present must be of the right kind and in range. The first fault found is
// kept (with the entry's label) and every later read of the entry gives up.
//
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with channels 0..1; vectors are [x, y] or
// [x, y, z]; curves are lists of keys {"t": time, "v": value, "in": slope, "out": slope} (the
// slopes default to 0). Fields made with `everyMemberRequired` treat every absent member as a fault,
// and so do the fields of their nested objects: a file that must spell out every value.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/surface_looks.h"
#include "core/catalogue/unlock_currency.h"
#include "core/catalogue/wood_grain.h"
#include "core/data/data_file.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace ws {

// The first fault found in a file.
using CatalogueFault = DataFault;

class EntryFields {
public:
    EntryFields(const nlohmann::json& entry, std::string label, CatalogueFault& fault,
                bool everyMemberRequired = false)
        : entry_(entry), label_(std::move(label)), fault_(fault), everyMemberRequired_(everyMemberRequired) {}

    const std::string& label() const { return label_; }
    const nlohmann::json& raw() const { return entry_; }
    bool Has(const char* name) const { return entry_.is_object() && entry_.contains(name); }
    bool Fail(const std::string& why) { return fault_(label_ + ": " + why); }

    bool String(const char* name, std::string& out, bool required = false);
    bool Bool(const char* name, bool& out, bool required = false);
    bool Int(const char* name, int& out, int min, int max, bool required = false);
    bool Float(const char* name, float& out, float min, float max, bool required = false);
    bool Color(const char* name, ws::Color& out, bool required = false);
    bool Vector(const char* name, Vector2& out, bool required = false);
    bool Vector(const char* name, Vector3& out, bool required = false);
    bool Curve(const char* name, AnimationCurve& out, bool required = false);
    bool Colors(const char* name, std::vector<ws::Color>& out, bool required = false);
    bool Strings(const char* name, std::vector<std::string>& out, bool required = false);
    // A member whose value must be one of `names`.
    template <class E>
    bool Enum(const char* name, E& out, std::initializer_list<std::pair<const char*, E>> names,
              bool required = false);
    // The nested object `name`, read by the returned fields (which share this entry's fault).
    // Absent: an empty object, so every member keeps its default.
    EntryFields Object(const char* name, bool required = false);
    // The non-empty list of objects `name`, one fields each (sharing this entry's fault); absent
    // or faulty: none.
    std::vector<EntryFields> Objects(const char* name, bool required = false);

    // The unlock rule: "currencyType" by name ("Cash") or stored number (3824), default free;
    // "amount" is required for a price, a day or a level.
    bool Unlock(UnlockCurrency& currency, int& amount);
    bool Grain(const char* name, WoodGrain& out, bool required = false);
    bool Bark(const char* name, BarkLook& out, bool required = false);

private:
    // The member, or null: absent (a fault when required) or an earlier fault.
    const nlohmann::json* Member(const char* name, bool required);

    const nlohmann::json& entry_;
    std::string label_;
    CatalogueFault& fault_;
    bool everyMemberRequired_ = false;
};

template <class E>
bool EntryFields::Enum(const char* name, E& out, std::initializer_list<std::pair<const char*, E>> names,
                       bool required) {
    const nlohmann::json* v = Member(name, required);
    if (!v) return !fault_.found() && !required;
    std::string options;
    for (const auto& [text, value] : names) {
        if (v->is_string() && v->get<std::string>() == text) {
            out = value;
            return true;
        }
        options += (options.empty() ? "\"" : ", \"") + std::string(text) + "\"";
    }
    return Fail(std::string("'") + name + "' should be one of " + options + " but is " + v->dump());
}

}  // namespace ws
