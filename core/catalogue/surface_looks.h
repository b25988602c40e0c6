#pragma once
// The other generated looks of the catalogue: table tops, the tileable patterns the pattern step
// lays over the paint, and the decal stamps. Like the wood, each is a few numbers in the catalogue
// drawn into a picture on first use.
#include "core/catalogue/wood_grain.h"
#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

enum class TableFinish { Wood, Painted, Tiles };

struct TableLook {
    TableFinish finish = TableFinish::Wood;
    WoodGrain grain;                      // the wood, bare or under the paint
    Color paint{0.25f, 0.45f, 0.60f, 1};  // Painted
    float wear = 0.2f;                    // Painted: how much bare wood shows through
    Color tileA{0.93f, 0.91f, 0.86f, 1};  // Tiles
    Color tileB{0.28f, 0.30f, 0.33f, 1};
    int tiles = 8;  // per side of the texture
};

// A pattern is coverage only (white, alpha = coverage): the pattern step colours it.
enum class PatternKind { Stripes, Dots, Checks, Zigzag, Waves, Diamonds };

struct PatternLook {
    PatternKind kind = PatternKind::Stripes;
    int count = 8;           // repeats per tile
    float thickness = 0.5f;  // share of each repeat that is covered (0.05 to 0.95)
};

// A decal keeps its own colours on a transparent ground.
enum class DecalShape { Circle, Star, Heart, Diamond, Flower, Moon };

struct DecalLook {
    DecalShape shape = DecalShape::Star;
    Color fill{1, 0.8f, 0.2f, 1};
    Color outline{0.35f, 0.2f, 0.05f, 1};
};

Image MakeTableImage(const TableLook& look, int size = 256);
Image MakePatternImage(const PatternLook& look, int size = 128);
Image MakeDecalImage(const DecalLook& look, int size = 128);

}  // namespace ws
