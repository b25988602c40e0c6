#pragma once
// The catalogue: every item of every family, in the order the screens show them. Lookups give
// the first item with that id (exact, case-sensitive) or null; a caller given null leaves the
// current look as it is. The running game reaches the catalogue through the scene's
// ItemDataCollectionProxy; with none loaded it is empty, and every lookup says so by null.
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/item_data.h"
#include "services/singleton.h"

namespace ws {

class World;

// A named set of decals sold together in the shop; the asset cache shows it.
struct DecalPackData {
    std::string id;
    std::string name;
    std::vector<std::string> decalIds;
};

class ItemDataCollection {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<const T>>;

    List<ItemDataWoodBoard> itemDataWoodBoards;
    List<ItemDataLathe> itemDataLathes;
    List<ItemDataSander> itemDataSanders;
    List<ItemDataLaser> itemDataLasers;
    List<ItemDataChisel> itemDataChisels;
    List<ItemDataLog> itemDataLogs;
    List<ItemDataTable> itemDataTables;
    List<ItemDataPattern> itemDataPatterns;
    List<ItemDataDecal> itemDataDecals;
    List<ItemDataColor> itemDataColors;
    List<ItemDataColorPalette> itemDataColorPalettes;
    List<ItemDataColorGradient> itemDataColorGradients;
    // Looks that no unlock list of the profile follows, kept with the rest so they load alike.
    List<ItemDataSpray> itemDataSprays;
    List<ItemDataSponge> itemDataSponges;
    List<DecalPackData> decalPacks;

    // The catalogue of the scene's proxy (made empty if the scene has none).
    static const ItemDataCollection& Instance(World& world);

    const ItemDataWoodBoard* GetWoodBoard(const std::string& id) const;
    const ItemDataSander* GetSander(const std::string& id) const;
    const ItemDataLathe* GetLathe(const std::string& id) const;
    const ItemDataLaser* GetLaser(const std::string& id) const;
    const ItemDataLog* GetLog(const std::string& id) const;
    const ItemDataTable* GetTable(const std::string& id) const;
    const ItemDataPattern* GetPattern(const std::string& id) const;
    const ItemDataDecal* GetDecal(const std::string& id) const;
    const ItemDataColor* GetColor(const std::string& id) const;
    const ItemDataColorPalette* GetColorPalette(const std::string& id) const;
    const ItemDataColorGradient* GetColorGradient(const std::string& id) const;
    const ItemDataSpray* GetSpray(const std::string& id) const;
    const ItemDataSponge* GetSponge(const std::string& id) const;
    // By the chisel's own id ("rnd_big"), which is what the cut step and its panel hold.
    const ItemDataChisel* GetChisel(const std::string& chiselId) const;
};

// Holds the running game's catalogue for as long as the scene keeps it.
class ItemDataCollectionProxy : public SingletonComponent<ItemDataCollectionProxy> {
public:
    std::shared_ptr<const ItemDataCollection> itemDataCollection;
};

}  // namespace ws
