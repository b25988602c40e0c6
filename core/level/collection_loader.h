#pragma once
// The level data files, read at start-up:
//
//   patterns (assets/patterns/*.json), the lathe's targets:
//     [{"name": "vase", "points": [[-4, 0], [-4, 1.5], ..., [4, 0]]}, ...]
//     each profile (x, r) in the log's local units, starting and ending on the axis (r = 0);
//
//   levels (assets/levels/carving/, assets/levels/laser/), the carving and laser outlines, one
//     file a level, played in the order of the file names (01_heart.json, 02_star.json, ...):
//     {"name": "cat", "spriteSize": [8.5, 9.6], "center": [0, 0], "color": "#E39A45",
//      "points": [[4, 0], ...], "details": [{"name": "eye", "color": "#3C7F3F", "points": [...]}]}
//     the outline closed implicitly (no repeated first point), counter-clockwise, in outline
//     units, centred on the board's centre, its larger extent `spriteSize`; `center` lies inside it
//     (the block under it decides which part of a split board stays). "color" paints the whole
//     shape and each detail is a colour laid over it, in that order; both are optional. A file
//     may also hold a list of levels, as the test fixtures do.
//
// Unknown members are ignored, so files may carry what later tools add. A pattern file that can't
// be used as a whole (missing, not JSON, a member missing or of the wrong kind, a point that isn't
// two numbers, too few points) is refused with one error naming the file and the fault, and gives
// an empty collection: a half-read list would shift every later pattern by one. A level is judged
// on its own (level_validation.h): a bad one is skipped with one error naming its file, the level
// and the fault, and the rest still load; a level file that isn't JSON is refused the same way.
// Every level that loads carries its paint layers; its pictures (level_paint.h) are drawn on the
// CPU the first time they are asked for.
#include <string>

#include "core/level/level_collection.h"
#include "core/level/pattern_collection.h"

namespace ws {

PatternCollection LoadPatternCollection(const std::string& path);
LevelCollection LoadLevelCollection(const std::string& path);

}  // namespace ws
