/*
 * Builds the whole item catalogue from the JSON files of one directory. LoadFamily runs the same
 * loop for each file: it reads the id and, for items, the unlock rule, then hands the entry to a
 * reader for that type. Many readers also give the item functions that draw its textures and icon
 * from copies of its settings. A fault empties that one family and leaves the others standing.
 * Decal packs come last because they are checked against the decals already loaded.
 */
#include "core/catalogue/catalogue_loader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <type_traits>

#include "core/catalogue/catalogue_fields.h"
#include "core/catalogue/item_icons.h"
#include "engine/log.h"

namespace ws {

namespace {

using nlohmann::json;

// Size passed to the wood, bark and table image makers. A normal map is made from an image of the
// same size, so it matches its colour texture.
constexpr int kWoodSize = 256;
// Size passed to the pattern and decal image makers.
constexpr int kStampSize = 128;

// Reads every entry of `file` with `read` after its id and unlock rule; all or nothing.
template <class T, class Read>
std::vector<std::shared_ptr<const T>> LoadFamily(const std::string& directory, const char* file, Read read) {
    const std::string path = directory + "/" + file;
    CatalogueFault fault;
    std::vector<std::shared_ptr<const T>> items;
    std::set<std::string> ids;
    if (std::optional<json> list = ReadJsonList(path, fault)) {
        // The loop ends at the first fault, so the log names one mistake per file.
        for (size_t i = 0; i < list->size() && !fault.found(); ++i) {
            const json& entry = (*list)[i];
            EntryFields fields(entry, EntryLabel(i, entry, "id"), fault);
            // Checked before any member is read, so the message says what is wrong with the entry
            // instead of calling its id missing.
            if (!entry.is_object()) {
                fields.Fail("should be an object");
                break;
            }
            auto item = std::make_shared<T>();
            if (!fields.String("id", item->id, true)) break;
            // Compiled only for types derived from ItemData, since others need not have
            // `currencyType` and `amount`.
            if constexpr (std::is_base_of_v<ItemData, T>)
                if (!fields.Unlock(item->currencyType, item->amount)) break;
            // A reader that returns false must have recorded a fault. The check after the loop
            // looks only at the fault, so a silent false would end the reading and still return
            // the items before it.
            if (!read(fields, *item)) break;
            // The profile keeps ids, so an id must say which item it means.
            if (!ids.insert(item->id).second) fields.Fail("repeats the id of an earlier entry");
            // A repeated id is still pushed, but its fault ends the loop and the whole list is
            // dropped below.
            items.push_back(std::move(item));
        }
    }
    if (fault.found()) {
        Log::Error("'" + path + "' is refused: " + fault.what + "; none of its items are loaded");
        return {};
    }
    return items;
}

// Only the prefab is required; a colour left out keeps the item's default.
bool ReadTool(EntryFields& f, ItemDataTool& tool) {
    return f.String("prefab", tool.prefab, true) && f.Color("bodyColor", tool.bodyColor) &&
           f.Color("metalColor", tool.metalColor);
}

// Twice the signed area: positive when counter-clockwise.
float SignedArea2(const std::vector<Vector2>& piece) {
    // The unit square (0,0), (1,0), (1,1), (0,1) sums to 2, and the same corners in reverse to -2.
    // Each step pairs a corner with the one before it, `j` starting at the last to close the
    // outline.
    float sum = 0;
    for (size_t i = 0, j = piece.size() - 1; i < piece.size(); j = i++)
        sum += piece[j].x * piece[i].y - piece[i].x * piece[j].y;
    return sum;
}

// Checks the turn at each corner by the cross product of its two edges. Going (1,0) then (0,1)
// gives 1, a counter-clockwise turn; (1,0) then (0,-1) gives -1 and fails. The small tolerance
// lets corners on a straight edge pass despite rounding.
bool IsConvexCounterClockwise(const std::vector<Vector2>& piece) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = piece[i], b = piece[(i + 1) % n], c = piece[(i + 2) % n];
        Vector2 ab = b - a, bc = c - b;
        if (ab.x * bc.y - ab.y * bc.x < -1e-6f) return false;
    }
    return true;
}

// Clamping keeps the opposite edges of an icon from blending into each other when it is filtered.
GeneratedTexture Icon(std::function<Image()> draw) {
    return GeneratedTexture(std::move(draw), WrapMode::Clamp);
}

ToolPaint PaintOf(const ItemDataTool& tool) {
    return {tool.bodyColor, tool.metalColor};
}

// A machine read with the icon `draw` makes from its paint.
template <class Draw>
auto ReadMachine(Draw draw) {
    // Returns a reader for LoadFamily. `draw` and the paint are captured by value, so the icon
    // function depends on neither this call nor the tool.
    return [draw](EntryFields& f, ItemDataTool& tool) {
        if (!ReadTool(f, tool)) return false;
        const ToolPaint paint = PaintOf(tool);
        tool.iconSprite = Icon([draw, paint] { return draw(paint, kItemIconSize); });
        return true;
    };
}

bool ReadChisel(EntryFields& f, ItemDataChisel& chisel) {
    if (!ReadTool(f, chisel) || !f.String("chiselId", chisel.chiselId, true)) return false;
    // Has must come first: indexing a const JSON object with a key it lacks is undefined.
    if (!f.Has("pieces")) return f.Fail("has no 'pieces'");
    const json& pieces = f.raw()["pieces"];
    if (!pieces.is_array() || pieces.empty())
        return f.Fail("'pieces' should be a list of one or more polygons");
    for (const json& list : pieces) {
        const std::string which = "piece " + std::to_string(chisel.pieces.size() + 1);
        if (!list.is_array() || list.size() < 3 || list.size() > ItemDataChisel::kMaxPieceVertices)
            return f.Fail(which + " should be a list of 3 to 8 points [x, y]");
        std::vector<Vector2> piece;
        for (const json& p : list) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                return f.Fail(which + ": point " + std::to_string(piece.size() + 1) + " is not two numbers " +
                              p.dump());
            piece.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        const float area2 = SignedArea2(piece);
        // Needed besides the convexity test: points on one line, such as (0,0), (1,1), (2,2), have
        // turns of 0 everywhere and would pass it.
        if (std::abs(area2) < 1e-8f) return f.Fail(which + " has no area");
        // The sweep assumes counter-clockwise corners; a piece drawn the other way is the same shape.
        if (area2 < 0) {
            std::reverse(piece.begin(), piece.end());
            Log::Warning(f.label() + " of the chisels: " + which +
                         " is clockwise; it is turned counter-clockwise");
        }
        // Runs after the reversal, because a clockwise convex piece turns the other way at its
        // corners and would be refused.
        if (!IsConvexCounterClockwise(piece))
            return f.Fail(which + " is not convex; split it into convex pieces");
        chisel.pieces.push_back(std::move(piece));
    }
    const ToolPaint paint = PaintOf(chisel);
    // Takes its own copy of the finished pieces, so it must come after the loop.
    chisel.iconSprite = Icon([shape = chisel.pieces, paint] { return MakeChiselIcon(shape, paint); });
    return true;
}

}  // namespace

// Never returns null: a refused file leaves its family empty and is only logged.
std::shared_ptr<ItemDataCollection> LoadItemDataCollection(const std::string& directory) {
    auto c = std::make_shared<ItemDataCollection>();

    c->itemDataWoodBoards =
        LoadFamily<ItemDataWoodBoard>(directory, "wood_boards.json", [](EntryFields& f, auto& b) {
            if (!f.Grain("grain", b.grain, true) || !f.Bark("bark", b.bark, true)) return false;
            // Copies for the drawing functions to capture, so they hold no reference to the item
            // however late they run.
            WoodGrain grain = b.grain;
            BarkLook bark = b.bark;
            b.woodTexture = GeneratedTexture([grain] { return MakeWoodGrainImage(grain, kWoodSize); });
            b.woodNormalMap = GeneratedTexture(
                [grain] { return MakeNormalMap(MakeWoodGrainImage(grain, kWoodSize), 1.5f); });
            b.barkTexture = GeneratedTexture([bark] { return MakeBarkImage(bark, kWoodSize); });
            b.barkNormalMap =
                GeneratedTexture([bark] { return MakeNormalMap(MakeBarkImage(bark, kWoodSize), 4); });
            b.iconSprite = Icon([grain, bark] { return MakeWoodBoardIcon(grain, bark); });
            return true;
        });
    c->itemDataLathes = LoadFamily<ItemDataLathe>(directory, "lathes.json", ReadMachine(MakeLatheIcon));
    c->itemDataSanders = LoadFamily<ItemDataSander>(directory, "sanders.json", ReadMachine(MakeSanderIcon));
    // Has its own reader instead of ReadMachine, as the laser icon also needs the beam colour.
    c->itemDataLasers = LoadFamily<ItemDataLaser>(directory, "lasers.json", [](EntryFields& f, auto& laser) {
        if (!ReadTool(f, laser) || !f.Color("beamColor", laser.beamColor)) return false;
        const ToolPaint paint = PaintOf(laser);
        const Color beam = laser.beamColor;
        laser.iconSprite = Icon([paint, beam] { return MakeLaserIcon(paint, beam); });
        return true;
    });
    c->itemDataSprays = LoadFamily<ItemDataSpray>(directory, "sprays.json", ReadMachine(MakeSprayIcon));

    c->itemDataChisels = LoadFamily<ItemDataChisel>(directory, "chisels.json", ReadChisel);

    c->itemDataLogs = LoadFamily<ItemDataLog>(directory, "logs.json", [](EntryFields& f, auto& log) {
        if (!f.Grain("grain", log.grain, true) || !f.Color("peelColor", log.peelColor)) return false;
        WoodGrain grain = log.grain;
        log.mainTexture = GeneratedTexture([grain] { return MakeWoodGrainImage(grain, kWoodSize); });
        log.mainNormalMap =
            GeneratedTexture([grain] { return MakeNormalMap(MakeWoodGrainImage(grain, kWoodSize), 1.5f); });
        log.icon = Icon([grain] { return MakeLogIcon(grain); });
        return true;
    });

    c->itemDataTables = LoadFamily<ItemDataTable>(directory, "tables.json", [](EntryFields& f, auto& table) {
        TableLook& look = table.look;
        // The finish is read first because it decides whether the grain is required: a tiled table
        // may leave it out, while wood and painted ones may not. An absent finish keeps the look's
        // default and is judged by that.
        bool ok = f.Enum<TableFinish>("finish", look.finish,
                                      {{"Wood", TableFinish::Wood},
                                       {"Painted", TableFinish::Painted},
                                       {"Tiles", TableFinish::Tiles}}) &&
                  f.Grain("grain", look.grain, look.finish != TableFinish::Tiles) &&
                  f.Color("paint", look.paint) && f.Float("wear", look.wear, 0, 1) &&
                  f.Color("tileA", look.tileA) && f.Color("tileB", look.tileB) &&
                  f.Int("tiles", look.tiles, 1, 64) && f.Vector("offset", table.offset) &&
                  f.Vector("scale", table.scale);
        if (!ok) return false;
        TableLook copy = look;
        table.texture = GeneratedTexture([copy] { return MakeTableImage(copy, kWoodSize); });
        const Vector2 offset = table.offset, scale = table.scale;
        table.iconSprite = Icon([copy, offset, scale] { return MakeTableIcon(copy, offset, scale); });
        return true;
    });

    c->itemDataPatterns =
        LoadFamily<ItemDataPattern>(directory, "patterns.json", [](EntryFields& f, auto& pattern) {
            PatternLook& look = pattern.look;
            // Unlike a table's finish, the kind must be given; the other members may keep their
            // defaults.
            bool ok = f.Enum<PatternKind>("kind", look.kind,
                                          {{"Stripes", PatternKind::Stripes},
                                           {"Dots", PatternKind::Dots},
                                           {"Checks", PatternKind::Checks},
                                           {"Zigzag", PatternKind::Zigzag},
                                           {"Waves", PatternKind::Waves},
                                           {"Diamonds", PatternKind::Diamonds}},
                                          true) &&
                      f.Int("count", look.count, 1, 64) &&
                      f.Float("thickness", look.thickness, 0.05f, 0.95f) && f.Vector("scale", pattern.scale);
            if (!ok) return false;
            PatternLook copy = look;
            pattern.texture = GeneratedTexture([copy] { return MakePatternImage(copy, kStampSize); });
            return true;
        });

    c->itemDataDecals = LoadFamily<ItemDataDecal>(directory, "decals.json", [](EntryFields& f, auto& decal) {
        DecalLook& look = decal.look;
        bool ok = f.Enum<DecalShape>("shape", look.shape,
                                     {{"Circle", DecalShape::Circle},
                                      {"Star", DecalShape::Star},
                                      {"Heart", DecalShape::Heart},
                                      {"Diamond", DecalShape::Diamond},
                                      {"Flower", DecalShape::Flower},
                                      {"Moon", DecalShape::Moon}},
                                     true) &&
                  f.Color("fill", look.fill) && f.Color("outline", look.outline);
        if (!ok) return false;
        DecalLook copy = look;
        decal.decalSprite =
            GeneratedTexture([copy] { return MakeDecalImage(copy, kStampSize); }, WrapMode::Clamp);
        return true;
    });

    c->itemDataColors = LoadFamily<ItemDataColor>(directory, "colors.json", [](EntryFields& f, auto& color) {
        return f.Color("color", color.color, true);
    });
    c->itemDataColorPalettes =
        LoadFamily<ItemDataColorPalette>(directory, "palettes.json", [](EntryFields& f, auto& palette) {
            // Colors refuses an empty list, so a loaded palette has at least one colour.
            return f.String("name", palette.name, true) && f.Colors("colors", palette.colors, true);
        });

    c->itemDataColorGradients = LoadFamily<ItemDataColorGradient>(
        directory, "gradients.json", [&directory](EntryFields& f, auto& item) {
            // Tested first for the same reason as the chisel's 'pieces'.
            if (!f.Has("gradient")) return f.Fail("has no 'gradient'");
            std::optional<Gradient> g =
                Gradient::FromJson(f.raw()["gradient"], directory + "/gradients.json " + f.label());
            if (!g) return f.Fail("'gradient' is not a gradient (see the line above)");
            item.gradient = std::move(*g);
            return true;
        });

    // The colour is optional here, whereas an entry of colors.json must have one.
    c->itemDataSponges = LoadFamily<ItemDataSponge>(
        directory, "sponges.json",
        [](EntryFields& f, auto& sponge) { return f.Color("color", sponge.color); });

    // A pack shows what the catalogue has: an id it lacks (its decal file refused, or a typo) is
    // left out of the pack rather than costing the player the pack.
    c->decalPacks = LoadFamily<DecalPackData>(
        directory, "decal_packs.json", [&c, &directory](EntryFields& f, auto& pack) {
            // The ids go to a local list first, and only those GetDecal finds reach the pack. The
            // decals must therefore be loaded before this runs. If none are found, the pack is
            // still kept, with no decals in it.
            std::vector<std::string> ids;
            if (!f.String("name", pack.name, true) || !f.Strings("decals", ids, true)) return false;
            for (const std::string& id : ids) {
                if (c->GetDecal(id))
                    pack.decalIds.push_back(id);
                else
                    Log::Warning("'" + directory + "/decal_packs.json' " + f.label() + " names the decal '" +
                                 id + "', which the catalogue doesn't have; the pack goes without it");
            }
            return true;
        });
    return c;
}

}  // namespace ws
