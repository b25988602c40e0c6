#pragma once
// A finished carved or laser piece as a drawing to take home: the region the board kept, holes
// included, as one filled path in millimetres, which a laser cutter, a vinyl cutter or a browser
// opens as it is. Written beside the lathe's pieces in the data folder's "exports".
#include <optional>
#include <string>

#include <polyclipping/clipper.hpp>

#include "core/time/date_time.h"
#include "engine/math/math.h"

namespace ws {

class DataFolder;

namespace PieceSvg {

// One board unit on paper: a 30-unit board draws 300 mm across.
constexpr float kMillimetresPerUnit = 10;
constexpr const char* kExportsFolder = "exports";

// The drawing of `outline` (board space, y up) on a page of `boardSize` units, y turned down as
// SVG has it; filled with `fill` by the even-odd rule (holes stay open) and traced with a hairline
// for the cutters. `title` names the piece inside the file.
std::string Encode(const ClipperLib::Paths& outline, Vector2 boardSize, Color fill, const std::string& title,
                   float millimetresPerUnit = kMillimetresPerUnit);

// "<mode>_<level>_<yyyymmdd-hhmmss>.svg": the mode, the player's level in it and the local time.
std::string FileName(const std::string& mode, int level, const DateTime& time);

// Writes the drawing into the folder's "exports" as `fileName`, atomically; its path from the data
// folder, or nothing (logged) when it could not be written.
std::optional<std::string> Write(const DataFolder& folder, const std::string& fileName, const std::string& svg);

}  // namespace PieceSvg
}  // namespace ws
