#include "core/catalogue/pictures_ahead.h"

#include <utility>

#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"

namespace ws {

std::vector<GeneratedTexture> PicturesAhead::LevelPictures(const ItemDataCollection& catalogue,
                                                           const std::string& logId, const std::string& tableId) {
    std::vector<GeneratedTexture> pictures;
    for (const auto& decal : catalogue.itemDataDecals) pictures.push_back(decal->decalSprite);
    for (const auto& pattern : catalogue.itemDataPatterns) pictures.push_back(pattern->texture);
    for (const auto& board : catalogue.itemDataWoodBoards)
        pictures.insert(pictures.end(),
                        {board->woodTexture, board->woodNormalMap, board->barkTexture, board->barkNormalMap});
    if (const ItemDataLog* log = catalogue.GetLog(logId))
        pictures.insert(pictures.end(), {log->mainTexture, log->mainNormalMap});
    if (const ItemDataTable* table = catalogue.GetTable(tableId)) pictures.push_back(table->texture);
    auto icons = [&pictures](const auto& items, auto icon) {
        for (const auto& item : items) pictures.push_back((*item).*icon);
    };
    icons(catalogue.itemDataWoodBoards, &ItemDataWoodBoard::iconSprite);
    icons(catalogue.itemDataLathes, &ItemDataLathe::iconSprite);
    icons(catalogue.itemDataSanders, &ItemDataSander::iconSprite);
    icons(catalogue.itemDataLasers, &ItemDataLaser::iconSprite);
    icons(catalogue.itemDataChisels, &ItemDataChisel::iconSprite);
    icons(catalogue.itemDataSprays, &ItemDataSpray::iconSprite);
    icons(catalogue.itemDataLogs, &ItemDataLog::icon);
    icons(catalogue.itemDataTables, &ItemDataTable::iconSprite);
    return pictures;
}

void PicturesAhead::Update() {
    if (!std::exchange(chosen_, true)) {
        const UserData* profile = UserData::current.get();
        pictures_ = LevelPictures(ItemDataCollection::Instance(world()), profile ? profile->currentLogId : "",
                                  profile ? profile->currentTableId : "");
    }
#if defined(__EMSCRIPTEN__)
    const size_t perFrame = 1;  // drawn here, on the game's thread
#else
    const size_t perFrame = pictures_.size();  // only handed to the worker
#endif
    for (size_t drawn = 0; drawn < perFrame && next_ < pictures_.size(); ++drawn) pictures_[next_++].DrawAhead();
    if (next_ == pictures_.size()) SetEnabled(false);
}

}  // namespace ws
