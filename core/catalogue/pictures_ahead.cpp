/*
 * Gathers the generated textures a level will need into one list, then works through it from the
 * component's updates, asking each texture to draw itself before it is wanted. A cursor remembers
 * how far the work has got between updates, and the component switches itself off once the list is
 * used up.
 */
#include "core/catalogue/pictures_ahead.h"

#include <utility>

#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"

namespace ws {

// Update walks the list front to back, so the order of the pushes here is the order of drawing.
std::vector<GeneratedTexture> PicturesAhead::LevelPictures(const ItemDataCollection& catalogue,
                                                           const std::string& logId,
                                                           const std::string& tableId) {
    std::vector<GeneratedTexture> pictures;
    for (const auto& decal : catalogue.itemDataDecals) pictures.push_back(decal->decalSprite);
    for (const auto& pattern : catalogue.itemDataPatterns) pictures.push_back(pattern->texture);
    for (const auto& board : catalogue.itemDataWoodBoards)
        pictures.insert(pictures.end(),
                        {board->woodTexture, board->woodNormalMap, board->barkTexture, board->barkNormalMap});
    if (const ItemDataLog* log = catalogue.GetLog(logId))
        pictures.insert(pictures.end(), {log->mainTexture, log->mainNormalMap});
    if (const ItemDataTable* table = catalogue.GetTable(tableId)) pictures.push_back(table->texture);
    // The tools' icons are on the steps' panels; the other items' show only in the shop.
    auto icons = [&pictures](const auto& items) {
        for (const auto& item : items) pictures.push_back(item->iconSprite);
    };
    icons(catalogue.itemDataChisels);
    icons(catalogue.itemDataSanders);
    icons(catalogue.itemDataLasers);
    icons(catalogue.itemDataSprays);
    icons(catalogue.itemDataLathes);
    return pictures;
}

void PicturesAhead::Update() {
    // The exchange sets the flag and yields its old value, so the list is built on the first
    // update alone and a log or table chosen later does not alter it. Without a profile both ids
    // are empty.
    if (!std::exchange(chosen_, true)) {
        const UserData* profile = UserData::current.get();
        pictures_ = LevelPictures(ItemDataCollection::Instance(world()), profile ? profile->currentLogId : "",
                                  profile ? profile->currentTableId : "");
    }
#if defined(__EMSCRIPTEN__)
    const size_t perFrame = 1;  // drawn here, on the game's thread
#else
    // Read after the list is filled above, so the first update already covers it whole.
    const size_t perFrame = pictures_.size();  // only handed to the worker
#endif
    // With one picture per frame, a list of three takes three updates, and the third also passes
    // the check below.
    for (size_t drawn = 0; drawn < perFrame && next_ < pictures_.size(); ++drawn)
        pictures_[next_++].DrawAhead();
    // An empty list ends here too, on the first update.
    if (next_ == pictures_.size()) SetEnabled(false);
}

}  // namespace ws
