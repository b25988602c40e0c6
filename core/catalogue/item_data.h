#pragma once
// One record per item the player can pick or unlock, as the catalogue files describe it. An
// item's id is its name in the catalogue; the profile keeps ids, never records, so an id the
// catalogue no longer has is simply not found.
//
// Looks are generated (see wood_grain.h, surface_looks.h): a record carries the numbers of its
// look and the textures drawn from them on first use. Tools that are scene objects (lathe, sander,
// laser, chisel, spray can) name in `prefab` the template their mode builds, with their colours.
// Icons for the selection buttons are drawn from the items' own looks (item_icons.h), also on
// first use.
#include <string>
#include <vector>

#include "core/catalogue/generated_texture.h"
#include "core/catalogue/surface_looks.h"
#include "core/catalogue/unlock_currency.h"
#include "core/catalogue/wood_grain.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"

namespace ws {

struct ItemData {
    virtual ~ItemData() = default;

    std::string id;
    UnlockCurrency currencyType = UnlockCurrency::None;
    int amount = 0;

    const std::string& GetId() const { return id; }
};

struct ItemDataWoodBoard : ItemData {
    GeneratedTexture iconSprite;
    WoodGrain grain;
    BarkLook bark;
    GeneratedTexture barkTexture, barkNormalMap, woodTexture, woodNormalMap;
};

// A tool of a mode: the template that builds it and its paint.
struct ItemDataTool : ItemData {
    GeneratedTexture iconSprite;
    std::string prefab;
    Color bodyColor{0.85f, 0.3f, 0.2f, 1};
    Color metalColor{0.75f, 0.76f, 0.78f, 1};
};

struct ItemDataLathe : ItemDataTool {};
struct ItemDataSander : ItemDataTool {};
struct ItemDataLaser : ItemDataTool {
    Color beamColor{1, 0.2f, 0.1f, 1};
};
struct ItemDataSpray : ItemDataTool {};

// The cutting shape is one or more convex pieces, counter-clockwise, of 3 to 8 points each, in
// the chisel's own units with the cutting edge on top (the chisel pushes up into the wood).
struct ItemDataChisel : ItemDataTool {
    static constexpr size_t kMaxPieceVertices = 8;

    std::string chiselId;  // the chisel's own id, which the cut step and its panel use
    std::vector<std::vector<Vector2>> pieces;
};

struct ItemDataLog : ItemData {
    GeneratedTexture icon;
    WoodGrain grain;
    Color peelColor{0.93f, 0.82f, 0.62f, 1};  // the shavings that fly off the chisel
    // The turned wood; its mode makes the log and peel materials from these.
    GeneratedTexture mainTexture, mainNormalMap;
    // The skin id of kept pieces: "log_pine" is "pine".
    std::string SkinId() const;
};

struct ItemDataTable : ItemData {
    GeneratedTexture iconSprite;
    TableLook look;
    GeneratedTexture texture;
    Vector2 offset{0};
    Vector2 scale{1};
};

struct ItemDataPattern : ItemData {
    PatternLook look;
    GeneratedTexture texture;
    // The tiling across the paint texture: 3.75 around makes 3 whole tiles on the ring (0.8 of the
    // texture), so the pattern meets itself at the seam, and 2 along keeps tiles about square on
    // the blank.
    Vector2 scale{2, 3.75f};
};

struct ItemDataDecal : ItemData {
    DecalLook look;
    GeneratedTexture decalSprite;
};

struct ItemDataColor : ItemData {
    Color color = Colors::White;
};

struct ItemDataColorPalette : ItemData {
    std::string name;  // shown on the shop's palette card
    std::vector<Color> colors;
};

struct ItemDataColorGradient : ItemData {
    Gradient gradient;
};

// The sanding block: only a look, shown on the sponge buttons.
struct ItemDataSponge : ItemData {
    Color color{0.98f, 0.85f, 0.3f, 1};
};

}  // namespace ws
