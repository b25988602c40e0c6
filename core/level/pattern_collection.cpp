#include "core/level/pattern_collection.h"

#include "core/level/wrap_index.h"

namespace ws {

std::vector<Vector2> PatternContructor::EdgeColliderPoints() const {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (const Vector2& p : points) out.emplace_back(p.x, -p.y);
    return out;
}

std::shared_ptr<const PatternContructor> PatternCollection::GetPatternPrefab(int level) const {
    return GetPatternPrefabAtIndex(level <= 1 ? 0 : level - 1);
}

std::shared_ptr<const PatternContructor> PatternCollection::GetPatternPrefabAtIndex(int index) const {
    auto at = WrapIndex(index, patternContructors.size(), "Pattern collection");
    return at ? patternContructors[*at] : nullptr;
}

std::shared_ptr<const PatternContructor> PatternCollection::GetPatternPrefab(const std::string& id) const {
    for (const auto& pattern : patternContructors)
        if (pattern && pattern->name == id) return pattern;
    return nullptr;
}

}  // namespace ws
