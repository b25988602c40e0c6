/*
 * Copies the item catalogue into flat records and looks them up by id or by position. Fill
 * rebuilds all six arrays in one pass, and the getters hand out pointers straight into them. Such
 * a pointer holds only until the next Fill or other change to its array, so callers should look
 * records up again after a refill. A failed lookup gives null, and only the pattern getter logs
 * it.
 */
#include "core/catalogue/assets_data_cache.h"

#include "core/catalogue/item_data_collection.h"
#include "engine/log.h"

namespace ws {

namespace {

// Walks the records in order, so if two share an id the earlier one is returned.
template <class T>
const T* FindById(const std::vector<T>& records, const std::string& id) {
    for (const T& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

template <class T>
const T* AtIndex(const std::vector<T>& records, int index) {
    // With three records, 0 to 2 give a record while -1 and 3 give null. The sign is tested before
    // the cast because -1 as a size_t is a huge number.
    return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)]
                                                                     : nullptr;
}

}  // namespace

void AssetsDataCache::Fill(const ItemDataCollection& items) {
    tableSkins.clear();
    for (const auto& table : items.itemDataTables)
        tableSkins.push_back({table->id, table->offset, table->scale, table->texture});
    turningSkins.clear();
    for (const auto& log : items.itemDataLogs)
        turningSkins.push_back({log->id, log->mainTexture, log->peelColor});
    colorPalettes.clear();
    for (const auto& palette : items.itemDataColorPalettes)
        colorPalettes.push_back({palette->id, palette->name, palette->colors});
    decalPacks.clear();
    for (const auto& pack : items.decalPacks) {
        DecalPack made{pack->id, pack->name, {}};
        // Ids without a decal are skipped, so `sprites` can be shorter than `decalIds` and
        // positions in the two need not match.
        for (const std::string& id : pack->decalIds)
            if (const ItemDataDecal* decal = items.GetDecal(id)) made.sprites.push_back(decal->decalSprite);
        decalPacks.push_back(std::move(made));
    }
    colorGradients.clear();
    for (const auto& gradient : items.itemDataColorGradients)
        colorGradients.push_back({gradient->id, gradient->gradient});
    patterns.clear();
    // The pattern's id serves as its name as well.
    for (const auto& pattern : items.itemDataPatterns)
        patterns.push_back({pattern->id, pattern->id, pattern->scale, pattern->texture});
}

const TableSkin* AssetsDataCache::GetTableSkin(const std::string& id) const {
    return FindById(tableSkins, id);
}
const TurningSkin* AssetsDataCache::GetTurningSkin(const std::string& id) const {
    return FindById(turningSkins, id);
}
const ColorPalette* AssetsDataCache::GetColorPalette(const std::string& id) const {
    return FindById(colorPalettes, id);
}
const DecalPack* AssetsDataCache::GetDecalPack(const std::string& id) const {
    return FindById(decalPacks, id);
}
const ColorGradient* AssetsDataCache::GetColorGradient(const std::string& id) const {
    return FindById(colorGradients, id);
}
const TurningSkin* AssetsDataCache::GetTurningSkin(int index) const {
    return AtIndex(turningSkins, index);
}
const ColorPalette* AssetsDataCache::GetColorPalette(int index) const {
    return AtIndex(colorPalettes, index);
}
const DecalPack* AssetsDataCache::GetDecalPack(int index) const {
    return AtIndex(decalPacks, index);
}
const ColorGradient* AssetsDataCache::GetColorGradient(int index) const {
    return AtIndex(colorGradients, index);
}

const Pattern* AssetsDataCache::GetPattern(int index) const {
    const Pattern* pattern = AtIndex(patterns, index);
    if (!pattern)
        Log::Error("Asset cache: no pattern at index " + std::to_string(index) + " of " +
                   std::to_string(patterns.size()));
    return pattern;
}

}  // namespace ws
