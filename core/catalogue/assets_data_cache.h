#pragma once
// The simpler catalogue the shop and the collection read: plain records with explicit ids for
// table skins, turning skins, colour palettes, decal packs, colour gradients and patterns. It is
// filled from the item catalogue (Fill), so the two never disagree about what exists.
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/generated_texture.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"
#include "services/singleton.h"

namespace ws {

class ItemDataCollection;

struct TableSkin {
    std::string id;
    Vector2 offset{0};
    Vector2 scale{1};
    GeneratedTexture texture;
};

// A log's looks: the wood of the turned piece and the colour of its shavings.
struct TurningSkin {
    std::string id;
    GeneratedTexture targetTexture;
    Color peelColor = Colors::White;
};

struct ColorPalette {
    std::string id;
    std::string name;
    std::vector<Color> colors;
};

struct DecalPack {
    std::string id;
    std::string name;
    std::vector<GeneratedTexture> sprites;
};

struct ColorGradient {
    std::string id;
    Gradient gradient;
};

struct Pattern {
    std::string id;
    std::string name;
    Vector2 tiling{1};
    GeneratedTexture sprite;
};

class AssetsDataCache : public SingletonComponent<AssetsDataCache> {
public:
    std::vector<TableSkin> tableSkins;
    std::vector<TurningSkin> turningSkins;
    std::vector<ColorPalette> colorPalettes;
    std::vector<DecalPack> decalPacks;
    std::vector<ColorGradient> colorGradients;
    std::vector<Pattern> patterns;

    // Replaces every array with the records of `items`, in catalogue order.
    void Fill(const ItemDataCollection& items);

    const TableSkin* GetTableSkin(const std::string& id) const;
    const TurningSkin* GetTurningSkin(const std::string& id) const;
    const ColorPalette* GetColorPalette(const std::string& id) const;
    const DecalPack* GetDecalPack(const std::string& id) const;
    const ColorGradient* GetColorGradient(const std::string& id) const;
    // By position: null when `index` is negative or past the end.
    const TurningSkin* GetTurningSkin(int index) const;
    const ColorPalette* GetColorPalette(int index) const;
    const DecalPack* GetDecalPack(int index) const;
    const ColorGradient* GetColorGradient(int index) const;
    // Callers pass an index they know to be valid; a wrong one gives null (logged) instead of a crash.
    const Pattern* GetPattern(int index) const;

    // An editor hook: nothing to do while the game runs.
    void ModifyEditor() {}
};

}  // namespace ws
