#pragma once
// The level data files. Both are JSON lists, read whole at start-up:
//
//   patterns (assets/patterns/*.json), the lathe's targets:
//     [{"name": "vase", "points": [[-4, 0], [-4, 1.5], ..., [4, 0]]}, ...]
//     each profile (x, r) in the log's local units, starting and ending on the axis (r = 0);
//
//   levels (assets/levels/*.json), the carving and laser outlines:
//     [{"name": "heart", "spriteSize": [10, 9], "center": [0, 0.5], "points": [[0, -4], ...]}, ...]
//     the outline closed implicitly (no repeated first point) in outline units, centred on the
//     board's centre, its larger extent `spriteSize`; `center` lies inside it (the block under it
//     decides which part of a split board stays).
//
// Unknown members are ignored, so files may carry what later tools add. A file that can't be used
// as a whole (missing, not JSON, a member missing or of the wrong kind, a point that isn't two
// numbers, too few points) is refused with one error naming the file and the fault, and gives an
// empty collection: a half-read list would shift every later level by one.
#include <string>

#include "core/level/level_collection.h"
#include "core/level/pattern_collection.h"

namespace ws {

PatternCollection LoadPatternCollection(const std::string& path);
LevelCollection LoadLevelCollection(const std::string& path);

}  // namespace ws
