/*
 * Finds patterns by level, position or name and mirrors a profile for the colliders; the lookup by
 * level goes through the one by position, so both wrap alike.
 */
#include "core/level/pattern_collection.h"

#include "core/level/wrap_index.h"

namespace ws {

std::vector<Vector2> PatternConstructor::EdgeColliderPoints() const {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (const Vector2& p : points) out.emplace_back(p.x, -p.y);
    return out;
}

std::shared_ptr<const PatternConstructor> PatternCollection::GetPatternPrefab(int level) const {
    // Levels count from 1 and entries from 0: with 3 patterns, level 4 becomes index 3, which
    // wraps to the first.
    return GetPatternPrefabAtIndex(level <= 1 ? 0 : level - 1);
}

std::shared_ptr<const PatternConstructor> PatternCollection::GetPatternPrefabAtIndex(int index) const {
    auto at = WrapIndex(index, patternConstructors.size(), "Pattern collection");
    return at ? patternConstructors[*at] : nullptr;
}

std::shared_ptr<const PatternConstructor> PatternCollection::GetPatternPrefab(const std::string& id) const {
    for (const auto& pattern : patternConstructors)
        if (pattern && pattern->name == id) return pattern;
    return nullptr;
}

}  // namespace ws
