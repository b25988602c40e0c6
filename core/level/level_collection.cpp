/*
 * Two lookups over one list: Get refuses a position outside it, while GetLevelAtIndex leaves both
 * the wrapping and the empty case to WrapIndex.
 */
#include "core/level/level_collection.h"

#include <string>

#include "core/level/wrap_index.h"
#include "engine/log.h"

namespace ws {

std::shared_ptr<const LevelProperty> LevelCollection::Get(int level) const {
    // A negative level must be caught here, since the size_t cast below would make it a huge
    // index.
    if (level < 0 || level >= static_cast<int>(levelPrefabs.size())) {
        Log::Error("Level collection has no level " + std::to_string(level) + " (it holds " +
                   std::to_string(levelPrefabs.size()) + ")");
        return nullptr;
    }
    return levelPrefabs[static_cast<size_t>(level)];
}

std::shared_ptr<const LevelProperty> LevelCollection::GetLevelAtIndex(int index) const {
    auto at = WrapIndex(index, levelPrefabs.size(), "Level collection");
    return at ? levelPrefabs[*at] : nullptr;
}

}  // namespace ws
