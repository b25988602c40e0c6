// The profile's JSON form: one member per stored field, in declaration order, names as the fields.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/storage/json_record.h"

namespace ws {

// The profile's stored members, in declaration order; a friend of UserData, as the coins are private.
struct UserDataMembers {
    template <class V>
    static void Visit(V& v, UserData& u) {
        v("dailyBonusTimeData", u.dailyBonusTimeData);
        v("dailyBonusIndex", u.dailyBonusIndex);
        v("firstOpenDateData", u.firstOpenDateData);
        v("sessionCount", u.sessionCount);
        v("dayActive", u.dayActive);
        v("woodturningLevel", u.woodturningLevel);
        v("startCount", u.startCount);
        v("passCount", u.passCount);
        v("woodturningCommonOfferIndices", u.woodturningCommonOfferIndices);
        v("woodturningSpecialOfferIndex", u.woodturningSpecialOfferIndex);
        v("woodLaserLevel", u.woodLaserLevel);
        v("woodCarveLevel", u.woodCarveLevel);
        v("money", u.money_);
        v("woodLaserUnlocked", u.woodLaserUnlocked);
        v("woodCarveUnlocked", u.woodCarveUnlocked);
        v("interstitalImpression", u.interstitialImpression);
        v("rewardedImpression", u.rewardedImpression);
        v("rated", u.rated);
        v("currentLogId", u.currentLogId);
        v("currentTableId", u.currentTableId);
        v("currentLatheId", u.currentLatheId);
        v("currentWoodBoardId", u.currentWoodBoardId);
        v("currentLaserId", u.currentLaserId);
        v("unlockTableIds", u.unlockTableIds);
        v("unlockedLogIds", u.unlockedLogIds);
        v("unlockedChiselIds", u.unlockedChiselIds);
        v("unlockedPatternIds", u.unlockedPatternIds);
        v("unlockedColorIds", u.unlockedColorIds);
        v("unlockedGradientIds", u.unlockedGradientIds);
        v("unlockedDecalIds", u.unlockedDecalIds);
        v("unlockedWoodBoardIds", u.unlockedWoodBoardIds);
        v("unlockedLaserIds", u.unlockedLaserIds);
        v("unlockedSprayCanIds", u.unlockedSprayCanIds);
        v("unlockedLatheIds", u.unlockedLatheIds);
        v("woodturingProductDatas", u.woodturningProductDatas);
    }
};

namespace {

// The visitor `v` decides what happens to each name and field, so this single list serves writing
// and reading alike. A field added to the struct is neither stored nor restored until it is listed
// here.
template <class V>
void VisitMembers(V& v, WoodturningProductData& p) {
    v("id", p.id);
    v("skinId", p.skinId);
    v("edges", p.edges);
    v("paintTexture", p.paintTexture);
}

template <class V>
void VisitMembers(V& v, UserData& u) {
    UserDataMembers::Visit(v, u);
}

// Visitor that copies fields into `j`. On an equal match C++ prefers a plain function to a
// template, so point lists, textures and products reach their own overloads and the other types
// take the generic one.
struct Writer {
    nlohmann::ordered_json& j;

    template <class T>
    void operator()(const char* name, const T& field) {
        j[name] = field;
    }
    // Each point becomes an object, so (1, 2) is stored with x 1 and y 2. An empty vector is
    // written as an empty list, not as null.
    void operator()(const char* name, const std::vector<Vector2>& points) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Vector2& p : points) list.push_back({{"x", p.x}, {"y", p.y}});
        j[name] = std::move(list);
    }
    // A texture lives only as long as the run; its painting has an image file of its own.
    void operator()(const char* name, const std::shared_ptr<Texture2D>&) { j[name] = nullptr; }
    void operator()(const char* name, const std::deque<WoodturningProductData>& products) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const WoodturningProductData& p : products) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            // A second Writer aimed at the item reuses the product's own member list.
            Writer w{item};
            VisitMembers(w, const_cast<WoodturningProductData&>(p));  // the writer only reads
            list.push_back(std::move(item));
        }
        j[name] = std::move(list);
    }
};

// A count as stored, brought into an int's range: other tools write 3 as 3.0, and a count past the
// top (2147483648, 1e10) stops at it. Nothing for a fraction or anything that isn't a number.
std::optional<int> WholeNumber(const nlohmann::json& v, bool& clamped) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kTop = std::numeric_limits<int>::max();
    clamped = false;
    if (v.is_number_unsigned()) {
        const uint64_t x = v.get<uint64_t>();
        clamped = x > static_cast<uint64_t>(kTop);
        return clamped ? kTop : static_cast<int>(x);
    }
    if (v.is_number_integer()) {
        const int64_t x = v.get<int64_t>();
        clamped = x < kLowest || x > kTop;
        return static_cast<int>(std::clamp<int64_t>(x, kLowest, kTop));
    }
    if (v.is_number_float()) {
        const double x = v.get<double>();
        if (x != std::floor(x)) return std::nullopt;  // a fraction (NaN fails this too)
        clamped = x < kLowest || x > kTop;
        return static_cast<int>(std::clamp<double>(x, kLowest, kTop));
    }
    return std::nullopt;
}

// Reads as much of each member as it can: a bad entry of a list (a point of a kept piece, an id, a
// product) costs only that entry, a bad member only that member. Whatever it refused, it flags in
// `refused`, so the caller keeps the stored text before anything is saved over it.
struct Reader {
    const nlohmann::json& j;
    std::string_view where;
    bool& refused;

    template <class T>
    void operator()(const char* name, T& field) {
        if (j.contains(name) && !ReadMember(j, name, field, where)) refused = true;
    }
    void operator()(const char* name, int& field) {
        auto it = j.find(name);
        if (it == j.end()) return;
        if (!Take(*it, field, name))
            Refuse(name, "should be a whole number but is " + Shown(*it) + "; keeping its default");
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& list) {
        const nlohmann::json* items = Array(name);
        if (!items) return;
        std::vector<T> read;
        for (const nlohmann::json& item : *items) {
            T value{};
            if (Take(item, value, name))
                read.push_back(std::move(value));
            else
                Refuse(name, "holds " + Shown(item) + ", not " + Wanted(value) + "; skipping it");
        }
        list = std::move(read);
    }
    void operator()(const char*, std::shared_ptr<Texture2D>& texture) { texture = nullptr; }
    void operator()(const char* name, std::deque<WoodturningProductData>& products) {
        const nlohmann::json* list = Array(name);
        if (!list) return;
        products.clear();
        for (const nlohmann::json& item : *list) {
            if (!item.is_object()) {
                Refuse(name, "holds " + Shown(item) + " instead of a product; skipping it");
                continue;
            }
            WoodturningProductData p;
            Reader r{item, where, refused};
            VisitMembers(r, p);
            products.push_back(std::move(p));
        }
    }

    // One value as the field's kind; false (with no warning yet) if it isn't one.
    bool Take(const nlohmann::json& v, int& value, const char* name) {
        bool clamped = false;
        std::optional<int> n = WholeNumber(v, clamped);
        if (!n) return false;
        if (clamped) Refuse(name, v.dump() + " is past the range of a count; set to " + std::to_string(*n));
        value = *n;
        return true;
    }
    bool Take(const nlohmann::json& v, std::string& value, const char*) {
        if (!v.is_string()) return false;
        value = v.get<std::string>();
        return true;
    }
    bool Take(const nlohmann::json& v, Vector2& point, const char*) {
        auto coordinate = [&](const char* axis, float& out) {
            auto it = v.find(axis);
            if (it == v.end() || !it->is_number()) return false;
            const double x = it->get<double>();
            if (!(std::abs(x) <= std::numeric_limits<float>::max())) return false;
            out = static_cast<float>(x);
            return true;
        };
        return v.is_object() && coordinate("x", point.x) && coordinate("y", point.y);
    }
    static const char* Wanted(int) { return "a whole number"; }
    static const char* Wanted(const std::string&) { return "a string"; }
    static const char* Wanted(const Vector2&) { return "a point {\"x\": number, \"y\": number}"; }

    const nlohmann::json* Array(const char* name) {
        auto it = j.find(name);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            Refuse(name, "should be a list but is " + Shown(*it) + "; keeping its default");
            return nullptr;
        }
        return &*it;
    }
    // A value as the warning shows it: short ones as they stand, the rest by their kind.
    static std::string Shown(const nlohmann::json& v) {
        std::string text = v.dump();
        return text.size() <= 24 ? text : std::string("a ") + v.type_name();
    }
    void Refuse(const char* name, const std::string& what) {
        refused = true;
        Log::Warning(std::string("'").append(where).append("': member '").append(name).append("' ") + what);
    }
};

// The names of the members this version stores.
struct NameList {
    std::set<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.insert(name);
    }
};

// Collects the names by running VisitMembers over a throwaway UserData, once, on the first call. A
// field added to that list is therefore recognised here without a second list to maintain.
const std::set<std::string>& KnownMembers() {
    static const std::set<std::string> known = [] {
        NameList list;
        UserData u;
        VisitMembers(list, u);
        return list.names;
    }();
    return known;
}

}  // namespace

nlohmann::ordered_json UserData::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    Writer w{j};
    VisitMembers(w, const_cast<UserData&>(*this));  // the writer only reads
    // Members carried over follow the known ones, and the check lets a current field win over a
    // carried one of the same name.
    for (const auto& [name, value] : otherMembers.items())
        if (!j.contains(name)) j[name] = value;
    return j;
}

UserData UserData::FromJson(const nlohmann::json& doc, std::string_view where, bool* refused) {
    UserData u;
    bool anyRefused = false;
    if (refused) *refused = false;
    if (!doc.is_object()) return u;
    Reader r{doc, where, anyRefused};
    VisitMembers(r, u);
    for (const auto& [name, value] : doc.items())
        if (!KnownMembers().count(name)) u.otherMembers[name] = value;
    if (refused) *refused = anyRefused;
    return u;
}

}  // namespace ws
