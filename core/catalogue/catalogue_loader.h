#pragma once
// The catalogue files: one JSON list per family in the catalogue folder (assets/catalogue), each
// entry an object with its "id" (unique in the file), its unlock rule and its look:
//
//   logs.json         {"id": "log_pine", "currencyType": "None", "grain": {...}, "peelColor": "#F2DDB4"}
//   wood_boards.json  {"id": "wood_board_0", "grain": {...}, "bark": {...}}
//   tables.json       {"id": "table_1", "finish": "Wood" | "Painted" | "Tiles", "grain": {...},
//                      "paint": c, "wear": 0.2, "tileA": c, "tileB": c, "tiles": 8,
//                      "offset": [0, 0], "scale": [1, 1]}
//   lathes.json, sanders.json, lasers.json, sprays.json
//                     {"id": "lathe_0", "prefab": "lathe", "bodyColor": c, "metalColor": c,
//                      "beamColor": c (lasers)}
//   chisels.json      {"id": "chisel_rnd_big", "chiselId": "rnd_big", "prefab": "chisel",
//                      "pieces": [[[x, y], ...], ...]}   convex pieces of 3 to 8 points
//   patterns.json     {"id": "pattern_stripes", "kind": "Stripes", "count": 8, "thickness": 0.5,
//                      "scale": [1, 1]}
//   decals.json       {"id": "decal_star", "shape": "Star", "fill": c, "outline": c}
//   colors.json       {"id": "color_red", "color": "#E53935"}
//   palettes.json     {"id": "palette_spring", "name": "SPRING", "colors": [c, ...]}
//   gradients.json    {"id": "gradient_sunset", "gradient": {"colorKeys": [...], "alphaKeys": [...]}}
//   sponges.json      {"id": "sponge_yellow", "color": c}
//   decal_packs.json  {"id": "pack_garden", "name": "GARDEN", "decals": ["decal_flower", ...]}
//
// The unlock rule is "currencyType" ("None", "Cash", "Ads", "Day", "Level", or the stored number)
// with "amount" (the price, day or level). A grain is {"light": c, "dark": c, "ringSpacing",
// "ringSharpness", "figure", "pores", "noise", "seed"}; a bark {"color": c, "furrow": c, "ridges",
// "roughness", "seed"} (see wood_grain.h).
//
// Each file is read whole or not at all: one that can't be used (missing, not JSON, an entry with
// a missing or mistyped member, a repeated id, a chisel piece that isn't convex) is refused with
// one error naming the file and the fault, and its family stays empty while the other families
// load. Unknown members are ignored. A pack that names a decal the catalogue lacks skips it, with
// a warning.
#include <memory>
#include <string>

#include "core/catalogue/item_data_collection.h"

namespace ws {

// Never null; families whose file was refused are empty.
std::shared_ptr<ItemDataCollection> LoadItemDataCollection(const std::string& directory);

}  // namespace ws
