// The profile's JSON form: one member per stored field, in declaration order, names as the fields.
#include <set>
#include <type_traits>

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

struct Writer {
    nlohmann::ordered_json& j;

    template <class T>
    void operator()(const char* name, const T& field) {
        j[name] = field;
    }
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
            Writer w{item};
            VisitMembers(w, const_cast<WoodturningProductData&>(p));  // the writer only reads
            list.push_back(std::move(item));
        }
        j[name] = std::move(list);
    }
};

struct Reader {
    const nlohmann::json& j;
    std::string_view where;

    template <class T>
    void operator()(const char* name, T& field) {
        ReadMember(j, name, field, where);
    }
    // A point list is all or nothing: a shape missing a point would be another shape.
    void operator()(const char* name, std::vector<Vector2>& points) {
        const nlohmann::json* list = Array(name);
        if (!list) return;
        std::vector<Vector2> read;
        for (const nlohmann::json& item : *list) {
            Vector2 p{0};
            if (!item.is_object() || !ReadMember(item, "x", p.x, where) ||
                !ReadMember(item, "y", p.y, where)) {
                Warn(name, "holds a point that isn't {\"x\": number, \"y\": number}; keeping its default");
                return;
            }
            read.push_back(p);
        }
        points = std::move(read);
    }
    void operator()(const char*, std::shared_ptr<Texture2D>& texture) { texture = nullptr; }
    // One bad product costs only that product.
    void operator()(const char* name, std::deque<WoodturningProductData>& products) {
        const nlohmann::json* list = Array(name);
        if (!list) return;
        products.clear();
        for (const nlohmann::json& item : *list) {
            if (!item.is_object()) {
                Warn(name, std::string("holds a ") + item.type_name() + " instead of a product; skipping it");
                continue;
            }
            WoodturningProductData p;
            Reader r{item, where};
            VisitMembers(r, p);
            products.push_back(std::move(p));
        }
    }

    const nlohmann::json* Array(const char* name) const {
        auto it = j.find(name);
        if (it == j.end()) return nullptr;
        if (!it->is_array()) {
            Warn(name, std::string("should be a list but is ") + it->type_name() + "; keeping its default");
            return nullptr;
        }
        return &*it;
    }
    void Warn(const char* name, const std::string& what) const {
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
    for (const auto& [name, value] : otherMembers.items())
        if (!j.contains(name)) j[name] = value;
    return j;
}

UserData UserData::FromJson(const nlohmann::json& doc, std::string_view where) {
    UserData u;
    if (!doc.is_object()) return u;
    Reader r{doc, where};
    VisitMembers(r, u);
    for (const auto& [name, value] : doc.items())
        if (!KnownMembers().count(name)) u.otherMembers[name] = value;
    return u;
}

}  // namespace ws
