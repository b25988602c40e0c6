#include "core/level/collection_loader.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "core/data/data_file.h"
#include "engine/log.h"

namespace ws {

namespace {

using nlohmann::json;

using Fault = DataFault;

bool ReadPoint(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = Vector2(j[0].get<float>(), j[1].get<float>());
    return std::isfinite(out.x) && std::isfinite(out.y);
}

const json* Member(const json& entry, const char* name, const std::string& label, Fault& fault) {
    auto it = entry.find(name);
    if (it == entry.end()) return fault(label + " has no '" + name + "'"), nullptr;
    return &*it;
}

bool ReadName(const json& entry, std::string& out, const std::string& label, Fault& fault) {
    const json* name = Member(entry, "name", label, fault);
    if (!name) return false;
    if (!name->is_string() || name->get<std::string>().empty())
        return fault(label + ": 'name' should be a non-empty string");
    out = name->get<std::string>();
    return true;
}

bool ReadVector(const json& entry, const char* member, Vector2& out, const std::string& label, Fault& fault) {
    const json* value = Member(entry, member, label, fault);
    if (!value) return false;
    if (!ReadPoint(*value, out)) return fault(label + ": '" + member + "' should be two numbers [x, y]");
    return true;
}

bool ReadPoints(const json& entry, std::vector<Vector2>& out, const std::string& label, Fault& fault) {
    const json* list = Member(entry, "points", label, fault);
    if (!list) return false;
    if (!list->is_array()) return fault(label + ": 'points' should be a list of [x, y] pairs");
    out.clear();
    for (const json& item : *list) {
        Vector2 p{0};
        if (!ReadPoint(item, p))
            return fault(label + ": point " + std::to_string(out.size() + 1) + " is not two numbers " +
                         item.dump());
        out.push_back(p);
    }
    if (out.size() < 3)
        return fault(label + " has " + std::to_string(out.size()) + " points; a shape needs 3 or more");
    return true;
}

// Even-odd crossing test.
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::shared_ptr<PatternConstructor> ReadPattern(const json& entry, const std::string& label, Fault& fault) {
    if (!entry.is_object()) return fault(label + " should be an object"), nullptr;
    auto pattern = std::make_shared<PatternConstructor>();
    if (!ReadName(entry, pattern->name, label, fault) || !ReadPoints(entry, pattern->points, label, fault))
        return nullptr;
    // The target is scored as the profile closed along the axis, so it must start and end there.
    const std::vector<Vector2>& points = pattern->points;
    if (points.front().y != 0 || points.back().y != 0)
        return fault(label + ": a profile must start and end on the axis (r = 0)"), nullptr;
    for (const Vector2& p : points)
        if (p.y < 0) return fault(label + ": a radius is negative"), nullptr;
    return pattern;
}

std::shared_ptr<LevelProperty> ReadLevel(const json& entry, const std::string& label, Fault& fault) {
    if (!entry.is_object()) return fault(label + " should be an object"), nullptr;
    auto level = std::make_shared<LevelProperty>();
    if (!ReadName(entry, level->name, label, fault) ||
        !ReadVector(entry, "spriteSize", level->spriteSize, label, fault) ||
        !ReadVector(entry, "center", level->center, label, fault) ||
        !ReadPoints(entry, level->points, label, fault))
        return nullptr;
    // Its larger side sets the shape's scale on the board.
    if (level->spriteSize.x <= 0 || level->spriteSize.y <= 0)
        return fault(label + ": 'spriteSize' must be positive"), nullptr;
    if (!Inside(level->points, level->center))
        return fault(label + ": 'center' lies outside the outline, so the carved piece would not stay"),
               nullptr;
    return level;
}

// Reads every entry of the list at `path` with `read`; all or nothing.
template <class T, class Read>
std::vector<std::shared_ptr<const T>> LoadAll(const std::string& path, const char* what, Read read) {
    Fault fault;
    std::vector<std::shared_ptr<const T>> entries;
    std::set<std::string> names;
    if (std::optional<json> list = ReadJsonList(path, fault)) {
        for (size_t i = 0; i < list->size() && !fault.found(); ++i) {
            const json& entry = (*list)[i];
            std::string label = EntryLabel(i, entry, "name");
            auto parsed = read(entry, label, fault);
            if (!parsed) break;
            // A name is an id (a kept piece names its pattern), so it must say which entry it means.
            if (!names.insert(parsed->name).second) fault(label + " repeats the name of an earlier entry");
            entries.push_back(std::move(parsed));
        }
        if (!fault.found() && entries.empty()) fault("it lists no entries");
    }
    if (fault.found()) {
        Log::Error("'" + path + "' is refused: " + fault.what + "; no " + what + " are loaded from it");
        return {};
    }
    return entries;
}

}  // namespace

PatternCollection LoadPatternCollection(const std::string& path) {
    PatternCollection collection;
    collection.patternConstructors = LoadAll<PatternConstructor>(path, "patterns", ReadPattern);
    return collection;
}

LevelCollection LoadLevelCollection(const std::string& path) {
    LevelCollection collection;
    collection.levelPrefabs = LoadAll<LevelProperty>(path, "levels", ReadLevel);
    return collection;
}

}  // namespace ws
