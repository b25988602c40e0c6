#pragma once
// A mode's levels in playing order.
#include <memory>
#include <vector>

#include "core/level/level_property.h"

namespace ws {

class LevelCollection {
public:
    std::vector<std::shared_ptr<const LevelProperty>> levelPrefabs;

    // Entry `level`; null (logged) when out of range.
    std::shared_ptr<const LevelProperty> Get(int level) const;
    // Entry `index` modulo the count, so the levels repeat once the list runs out; null (logged)
    // for an empty collection.
    std::shared_ptr<const LevelProperty> GetLevelAtIndex(int index) const;
};

}  // namespace ws
