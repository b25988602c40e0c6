/*
 * Answers catalogue lookups by walking a family's list from the front, so an earlier entry hides a
 * later one with the same key. Lookups by item id share one template helper, while chisels are
 * matched on a key of their own. Returned pointers are borrowed from the lists' shared records and
 * last only while something still owns those records.
 */
#include "core/catalogue/item_data_collection.h"

namespace ws {

namespace {

template <class T>
const T* FindById(const ItemDataCollection::List<T>& list, const std::string& id) {
    // Null entries are stepped over, so a gap in a list doesn't end the search.
    for (const auto& item : list)
        if (item && item->id == id) return item.get();
    return nullptr;
}

}  // namespace

std::string ItemDataLog::SkinId() const {
    constexpr std::string_view prefix = "log_";
    // An id without the prefix comes back whole, and "log_" alone gives an empty string.
    return id.starts_with(prefix) ? id.substr(prefix.size()) : id;
}

const ItemDataCollection& ItemDataCollection::Instance(World& world) {
    // Static, so the reference handed out when no catalogue is loaded outlives the call.
    static const ItemDataCollection empty;
    const auto& loaded = ItemDataCollectionProxy::Instance(world).itemDataCollection;
    // The caller gets a plain reference with no share of ownership, so it mustn't be kept past a
    // change of the proxy's pointer.
    return loaded ? *loaded : empty;
}

const ItemDataWoodBoard* ItemDataCollection::GetWoodBoard(const std::string& id) const {
    return FindById(itemDataWoodBoards, id);
}
const ItemDataSander* ItemDataCollection::GetSander(const std::string& id) const {
    return FindById(itemDataSanders, id);
}
const ItemDataLathe* ItemDataCollection::GetLathe(const std::string& id) const {
    return FindById(itemDataLathes, id);
}
const ItemDataLaser* ItemDataCollection::GetLaser(const std::string& id) const {
    return FindById(itemDataLasers, id);
}
const ItemDataLog* ItemDataCollection::GetLog(const std::string& id) const {
    return FindById(itemDataLogs, id);
}
const ItemDataTable* ItemDataCollection::GetTable(const std::string& id) const {
    return FindById(itemDataTables, id);
}
const ItemDataPattern* ItemDataCollection::GetPattern(const std::string& id) const {
    return FindById(itemDataPatterns, id);
}
const ItemDataDecal* ItemDataCollection::GetDecal(const std::string& id) const {
    return FindById(itemDataDecals, id);
}
const ItemDataColor* ItemDataCollection::GetColor(const std::string& id) const {
    return FindById(itemDataColors, id);
}
const ItemDataColorPalette* ItemDataCollection::GetColorPalette(const std::string& id) const {
    return FindById(itemDataColorPalettes, id);
}
const ItemDataColorGradient* ItemDataCollection::GetColorGradient(const std::string& id) const {
    return FindById(itemDataColorGradients, id);
}
const ItemDataSpray* ItemDataCollection::GetSpray(const std::string& id) const {
    return FindById(itemDataSprays, id);
}
const ItemDataSponge* ItemDataCollection::GetSponge(const std::string& id) const {
    return FindById(itemDataSponges, id);
}

// Compares chiselId, not id: an entry with id "chisel_rnd_big" and chiselId "rnd_big" matches only
// "rnd_big".
const ItemDataChisel* ItemDataCollection::GetChisel(const std::string& chiselId) const {
    for (const auto& chisel : itemDataChisels)
        if (chisel && chisel->chiselId == chiselId) return chisel.get();
    return nullptr;
}

}  // namespace ws
