/*
 * Turns board files into shared, read-only levels, in two passes per file. First the Read
 * functions copy JSON into the level structs, checking only types and form and stopping at the
 * first fault. Then WoodPaintLevelFault checks the geometry of the filled level, so it also works
 * on a board that didn't come from JSON. Both report through one DataFault per file, and
 * LoadWoodPaintLevels logs it and moves on. Outlines are turned clockwise last, so point numbers
 * in fault messages match the file's order.
 */
#include "painting/wood_paint_level_loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/data/data_file.h"
#include "core/level/level_validation.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/safe_json.h"

namespace ws {

namespace {

using nlohmann::json;

bool ReadPoint(const json& j, Vector2& out) {
    // The size and type tests must come first: the get calls below them rely on two numeric
    // entries.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = Vector2(j[0].get<float>(), j[1].get<float>());
    // A number too large for a float is refused here, though `out` has been written by then.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool ReadColor(const json& j, Color& out) {
    const std::string text = j.is_string() ? j.get<std::string>() : "";
    // The digits are checked up front because std::stoi throws on text that isn't a number.
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex) return false;
    // Alpha starts at 1, so a six-digit colour comes out opaque.
    out = Color(1);
    // Each pass reads two digits into one channel: "#FF8000" gives 255/255 = 1, 128/255 = about
    // 0.502 and 0. Seven characters make three passes, nine make four, the last being alpha.
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i)
        out[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
    return true;
}

bool ReadPath(const json& j, SplinePath& out, const std::string& label, DataFault& fault) {
    if (!j.is_array()) return fault(label + " should be a list of [x, y] points");
    for (const json& item : j) {
        Vector2 p{0};
        // Points are stored only when they read well, so size() + 1 is the failing point's number,
        // counted from 1.
        if (!ReadPoint(item, p))
            return fault(label + ": point " + std::to_string(out.points.size() + 1) + " is not two numbers");
        out.points.push_back(p);
    }
    return true;
}

bool ReadArea(const json& j, ColoringAreaProperty& area, const std::string& label, DataFault& fault) {
    if (!j.is_object()) return fault(label + " should be an object");
    // A name that isn't a string is ignored and the area stays unnamed; a bad colour, in contrast,
    // fails the board.
    if (auto name = j.find("name"); name != j.end() && name->is_string()) area.name = *name;
    if (auto color = j.find("color"); color != j.end() && !ReadColor(*color, area.color))
        return fault(label + ": 'color' should be \"#RRGGBB\" or \"#RRGGBBAA\"");
    auto paths = j.find("paths");
    // The list must be there but may be empty; WoodPaintLevelFault later asks for one outline over
    // the whole board, not one per area.
    if (paths == j.end() || !paths->is_array()) return fault(label + " has no list of 'paths'");
    for (size_t i = 0; i < paths->size(); ++i) {
        SplinePath path;
        if (!ReadPath((*paths)[i], path, label + ", path " + std::to_string(i + 1), fault)) return false;
        area.paths.push_back(std::move(path));
    }
    return true;
}

std::optional<WoodPaintLevelProperty> ReadLevel(const json& j, DataFault& fault) {
    // The comma records the fault and then returns the empty optional, as fault's own result
    // doesn't suit this return type.
    if (!j.is_object()) return fault("it should hold a board (an object)"), std::nullopt;
    WoodPaintLevelProperty level;
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
        return fault("'name' should be a non-empty string"), std::nullopt;
    level.name = *name;
    if (auto offset = j.find("offset"); offset != j.end() && !ReadPoint(*offset, level.offset))
        return fault("'offset' should be two numbers [x, y]"), std::nullopt;
    if (auto scale = j.find("scale"); scale != j.end()) {
        // Tested as a float, so a tiny value that rounds to 0 is refused too.
        if (!scale->is_number() || !(scale->get<float>() > 0))
            return fault("'scale' should be a positive number"), std::nullopt;
        level.scale = *scale;
    }
    if (auto wood = j.find("woodColor"); wood != j.end() && !ReadColor(*wood, level.woodColor))
        return fault("'woodColor' should be \"#RRGGBB\" or \"#RRGGBBAA\""), std::nullopt;
    auto areas = j.find("areas");
    if (areas == j.end() || !areas->is_array()) return fault("it has no list of 'areas'"), std::nullopt;
    for (size_t i = 0; i < areas->size(); ++i) {
        ColoringAreaProperty area;
        const std::string label = EntryLabel(i, (*areas)[i], "name");
        // Drops the label's first word so that "area" can stand in its place. With no space in it,
        // find gives npos, npos + 1 wraps to 0 and the whole label is kept.
        if (!ReadArea((*areas)[i], area, "area " + label.substr(label.find(' ') + 1), fault))
            return std::nullopt;
        level.coloringAreaProperties.push_back(std::move(area));
    }
    return level;
}

}  // namespace

bool OrientClockwise(std::vector<Vector2>& points) {
    // Twice the signed area, positive when counter-clockwise. The triangulator's ears are clockwise
    // corners: a counter-clockwise outline would fill nothing.
    double area2 = 0;
    // The modulo joins the last point to the first. For (0,0), (1,0), (0,1) the terms are 0, 1 and
    // 0: the sum is 1, so the order becomes (0,1), (1,0), (0,0).
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n];
        area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // Clockwise outlines, and empty or flat ones with a sum of 0, are left as they are.
    if (area2 <= 0) return false;
    std::reverse(points.begin(), points.end());
    return true;
}

std::string WoodPaintLevelFault(const WoodPaintLevelProperty& level, float boardRadius) {
    bool anyOutline = false;
    for (size_t a = 0; a < level.coloringAreaProperties.size(); ++a) {
        const ColoringAreaProperty& area = level.coloringAreaProperties[a];
        const std::string areaLabel =
            "area " + std::to_string(a + 1) + (area.name.empty() ? "" : " ('" + area.name + "')");
        for (size_t p = 0; p < area.paths.size(); ++p) {
            const std::vector<Vector2>& points = area.paths[p].points;
            const std::string label = areaLabel + ", path " + std::to_string(p + 1);
            if (std::string why = ShapeFault(points); !why.empty()) return label + ": " + why;
            // The scale applies to the point but not to the offset: offset (1,0), point (2,0) and
            // scale 0.5 land at (2,0). The extra 0.1% lets points authored right on the rim pass
            // despite rounding.
            for (size_t i = 0; i < points.size(); ++i)
                if (glm::length(level.offset + points[i] * level.scale) > boardRadius * 1.001f)
                    return label + ": point " + std::to_string(i + 1) + " lies off the board";
            anyOutline = true;
        }
    }
    return anyOutline ? "" : "no area has an outline, so there is nothing to paint";
}

WoodPaintLevels LoadWoodPaintLevels(const std::string& path, float boardRadius) {
    std::vector<std::string> files;
    std::error_code error;
    // A path that doesn't exist isn't a directory either, so it is taken as a single file and
    // reported as unreadable below.
    if (std::filesystem::is_directory(path, error)) {
        for (const auto& item : std::filesystem::directory_iterator(path, error))
            if (item.path().extension() == ".json") files.push_back(item.path().string());
        // The file names number the boards, so their order is the playing order.
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    WoodPaintLevels levels;
    for (const std::string& file : files) {
        DataFault fault;
        std::optional<WoodPaintLevelProperty> level;
        // Each step runs only if the one before it passed, and `text` stays in scope down the
        // chain. The shape check has to precede the parse. When ReadLevel returns nothing, it has
        // already filled `fault`.
        if (std::optional<std::string> text = ReadFileText(file); !text) {
            fault("the file can't be read");
        } else if (std::string why = JsonShapeError(*text); !why.empty()) {
            fault(why);
        } else if (json doc = json::parse(*text, nullptr, false); doc.is_discarded()) {
            fault("it is not valid JSON");
        } else if ((level = ReadLevel(doc, fault))) {
            fault(WoodPaintLevelFault(*level, boardRadius));
        }
        // The test is on the fault and not on `level`, which still holds a value when only the
        // geometry was refused.
        if (fault.found()) {
            Log::Error("'" + file + "': " + fault.what + "; the board is skipped");
            continue;
        }
        // Must happen before the move below, since the stored level is const.
        for (ColoringAreaProperty& area : level->coloringAreaProperties)
            for (SplinePath& outline : area.paths) OrientClockwise(outline.points);
        levels.push_back(std::make_shared<const WoodPaintLevelProperty>(std::move(*level)));
    }
    if (levels.empty()) Log::Error("'" + path + "' holds no board that can be painted");
    return levels;
}

}  // namespace ws
