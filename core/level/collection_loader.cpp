/*
 * Turns pattern and level files into collections, checking each value as it is read. Small readers
 * take one member each and report through a shared fault, which keeps the first reason;
 * ReadPattern and ReadLevel chain them and give null at the first failure. Patterns go through
 * LoadAll, where one fault drops the whole list. Levels go through one LevelReader, which logs and
 * skips a bad level and carries on, keeping its set of names across all the files of a folder.
 * Nothing is thrown to report bad data: the caller gets a shorter or empty collection and the log
 * says why.
 */
#include "core/level/collection_loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "core/data/data_file.h"
#include "core/level/level_paint.h"
#include "core/level/level_validation.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/safe_json.h"

namespace ws {

namespace {

using nlohmann::json;

using Fault = DataFault;

// `out` is written before the finite check, so it must not be used after a false result. That
// check catches a number such as 1e300, which is valid JSON but becomes infinite as a float.
bool ReadPoint(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = Vector2(j[0].get<float>(), j[1].get<float>());
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Gives a pointer into `entry`, valid only while that JSON value lives and is unchanged. `entry`
// must already be known to be an object, which the callers check first.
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
    // Good points are stored as they are read, so on a bad one `out.size() + 1` is its place
    // counted from 1: after two good points the message says point 3.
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

std::shared_ptr<PatternConstructor> ReadPattern(const json& entry, const std::string& label, Fault& fault) {
    if (!entry.is_object()) return fault(label + " should be an object"), nullptr;
    auto pattern = std::make_shared<PatternConstructor>();
    if (!ReadName(entry, pattern->name, label, fault) || !ReadPoints(entry, pattern->points, label, fault))
        return nullptr;
    // The target is scored as the profile closed along the axis, so it must start and end there.
    const std::vector<Vector2>& points = pattern->points;
    // The comparison is exact, so an end at 0.001 is refused as off the axis.
    if (points.front().y != 0 || points.back().y != 0)
        return fault(label + ": a profile must start and end on the axis (r = 0)"), nullptr;
    // Points between the ends may touch the axis, as a radius of 0 passes; only going below it is
    // a fault.
    for (const Vector2& p : points)
        if (p.y < 0) return fault(label + ": a radius is negative"), nullptr;
    return pattern;
}

bool ReadColor(const json& entry, const char* member, Color& out, const std::string& label, Fault& fault) {
    const json* value = Member(entry, member, label, fault);
    if (!value) return false;
    // A value that isn't a string becomes empty text, which fails the length test and gets the
    // same message as a badly written colour.
    const std::string text = value->is_string() ? value->get<std::string>() : "";
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex) return fault(label + ": '" + member + "' should be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = Color(1);
    // Each pass turns two hex digits into one component: "#E39A45" is read at positions 1, 3 and
    // 5, and E3 is 227, giving 227 / 255 = 0.89. With six digits the fourth component keeps the
    // value set above; eight digits replace it too.
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i)
        out[static_cast<int>(i)] =
            static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    return true;
}

// A level's colour layers in spraying order: the body in its "color" when it has one, then every
// detail (an eye, a window) over it.
bool ReadLayers(const json& entry, const LevelProperty& level, std::vector<PaintLayer>& layers,
                const std::string& label, Fault& fault) {
    // The colour is optional here, so its presence is tested first; ReadColor would report a
    // missing one as a fault. The body layer copies the level's name and points, which must
    // therefore be read already.
    if (entry.contains("color")) {
        PaintLayer body{level.name, Color(1), level.points};
        if (!ReadColor(entry, "color", body.color, label, fault)) return false;
        layers.push_back(std::move(body));
    }
    auto details = entry.find("details");
    if (details == entry.end()) return true;
    if (!details->is_array()) return fault(label + ": 'details' should be a list of objects");
    for (size_t i = 0; i < details->size(); ++i) {
        const json& detail = (*details)[i];
        PaintLayer layer;
        // A detail's name is optional and used only if it is a string. It is picked up before the
        // object check so that the label is ready for every message that follows.
        if (auto name = detail.is_object() ? detail.find("name") : detail.end();
            name != detail.end() && name->is_string())
            layer.name = *name;
        const std::string detailLabel = label + ", detail " + std::to_string(i + 1) +
                                        (layer.name.empty() ? "" : " ('" + layer.name + "')");
        if (!detail.is_object()) return fault(detailLabel + " should be an object");
        if (!ReadColor(detail, "color", layer.color, detailLabel, fault) ||
            !ReadPoints(detail, layer.points, detailLabel, fault))
            return false;
        // A detail's outline gets its own shape check, since the level's check covers only the
        // main outline. One bad detail fails the whole level.
        if (std::string why = ShapeFault(layer.points); !why.empty()) return fault(detailLabel + ": " + why);
        layers.push_back(std::move(layer));
    }
    return true;
}

std::shared_ptr<LevelProperty> ReadLevel(const json& entry, const std::string& label, Fault& fault) {
    if (!entry.is_object()) return fault(label + " should be an object"), nullptr;
    auto level = std::make_shared<LevelProperty>();
    // The readers run left to right and stop at the first failure, so the fault tells of the
    // earliest bad member in this order.
    if (!ReadName(entry, level->name, label, fault) ||
        !ReadVector(entry, "spriteSize", level->spriteSize, label, fault) ||
        !ReadVector(entry, "center", level->center, label, fault) ||
        !ReadPoints(entry, level->points, label, fault))
        return nullptr;
    // The outline is judged as a whole before the layers are read, because the body layer is a
    // copy of it.
    if (std::string why = LevelFault(level->points, level->spriteSize, level->center); !why.empty())
        return fault(label + ": " + why), nullptr;
    if (!ReadLayers(entry, *level, level->paintLayers, label, fault)) return nullptr;
    return level;
}

// Levels are read one by one: a bad one is skipped with a line naming its file and what is wrong,
// and the rest still play.
struct LevelReader {
    LevelCollection collection;
    // Names of the levels accepted so far, shared by every file this reader takes, so a repeat in
    // a later file is caught too.
    std::set<std::string> names;

    void Read(const json& entry, const std::string& file, const std::string& label) {
        // A new fault for each level keeps one bad level from affecting the next.
        Fault fault;
        std::shared_ptr<LevelProperty> level = ReadLevel(entry, label, fault);
        // A name is an id (the logs and a level's record name it), so it must say which level it means.
        if (level && !names.insert(level->name).second)
            fault(label + " repeats the name of an earlier level");
        if (fault.found()) {
            Log::Error("'" + file + "': " + fault.what + "; the level is skipped");
            return;
        }
        collection.levelPrefabs.push_back(std::move(level));
    }

    // A file of one level (an object) or of several in playing order (a list).
    void ReadFile(const std::string& file, bool single) {
        // This fault is about the file as a whole; faults inside a level are kept and logged in
        // Read.
        Fault fault;
        std::optional<json> doc;
        // `text` stays in scope through the else branches, so each later check works on the text
        // already read.
        if (std::optional<std::string> text = ReadFileText(file); !text) {
            fault("the file can't be read");
        } else if (std::string why = JsonShapeError(*text); !why.empty()) {
            fault(why);
        } else {
            doc = json::parse(*text, nullptr, false);
            if (doc->is_discarded())
                fault("it is not valid JSON");
            else if (!doc->is_array() && !(single && doc->is_object()))
                fault(std::string("it should hold ") + (single ? "a level or " : "") + "a list but holds " +
                      doc->type_name());
        }
        if (fault.found()) {
            Log::Error("'" + file + "' is refused: " + fault.what + "; no levels are loaded from it");
            return;
        }
        // Only a caller that passed `single` gets here with an object, because the checks above
        // refuse it otherwise.
        if (doc->is_object()) {
            auto name = doc->find("name");
            const bool named = name != doc->end() && name->is_string();
            Read(*doc, file, named ? "level '" + name->get<std::string>() + "'" : "the level");
            return;
        }
        // An empty list is logged, and the loop below then has nothing to do.
        if (doc->empty()) Log::Error("'" + file + "' is refused: it lists no levels");
        for (size_t i = 0; i < doc->size(); ++i) Read((*doc)[i], file, EntryLabel(i, (*doc)[i], "name"));
    }
};

// Reads every entry of the list at `path` with `read`; all or nothing.
template <class T, class Read>
std::vector<std::shared_ptr<const T>> LoadAll(const std::string& path, const char* what, Read read) {
    // The same fault is used for the file and all its entries, so finding it set ends the loop and
    // later discards everything gathered.
    Fault fault;
    std::vector<std::shared_ptr<const T>> entries;
    std::set<std::string> names;
    if (std::optional<json> list = ReadJsonList(path, fault)) {
        for (size_t i = 0; i < list->size() && !fault.found(); ++i) {
            const json& entry = (*list)[i];
            std::string label = EntryLabel(i, entry, "name");
            auto parsed = read(entry, label, fault);
            // `read` must record a fault whenever it returns null. Without one, this break would
            // end the loop quietly and the entries read so far would be returned as if they were
            // the full list.
            if (!parsed) break;
            // A name is an id (a kept piece names its pattern), so it must say which entry it means.
            if (!names.insert(parsed->name).second) fault(label + " repeats the name of an earlier entry");
            // A repeated entry is still added here, but its fault stops the loop and the whole
            // list is dropped below.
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
    LevelReader reader;
    std::error_code error;
    // The error code keeps a missing path from throwing: it counts as not a folder, goes to
    // ReadFile and is logged there as unreadable. A path to a single file must hold a list, as
    // `single` is false.
    if (!std::filesystem::is_directory(path, error)) {
        reader.ReadFile(path, false);
        return std::move(reader.collection);
    }
    std::vector<std::string> files;
    // Subfolders are not searched, and the extension must match exactly, so other files may sit
    // beside the levels.
    for (const auto& item : std::filesystem::directory_iterator(path, error))
        if (item.path().extension() == ".json") files.push_back(item.path().string());
    // The file names number the levels, so their order is the playing order.
    std::sort(files.begin(), files.end());
    if (files.empty()) Log::Error("'" + path + "' holds no level files; no levels are loaded from it");
    for (const std::string& file : files) reader.ReadFile(file, true);
    // A member of a local object is not moved on return by itself, so the move is written out to
    // avoid copying the collection.
    return std::move(reader.collection);
}

}  // namespace ws
