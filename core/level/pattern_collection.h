#pragma once
// Target shapes of the lathe. A pattern is the half-profile the player tries to turn: points from
// one end of the piece to the other, x along the lathe axis and r the radius, in the log's local
// units, starting and ending on the axis (r = 0). The shipped shapes are drawn for the target frame
// of a blank log 10 long and 4 in radius centred on the origin (x from -5 to 5).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

struct PatternConstructor {
    // Also the id of every piece turned to this target.
    std::string name;
    std::vector<Vector2> points;  // (x, r)

    // The outline as the lathe's colliders hold it: the profile frame below the axis, (x, -r).
    std::vector<Vector2> EdgeColliderPoints() const;
};

class PatternCollection {
public:
    std::vector<std::shared_ptr<const PatternConstructor>> patternConstructors;

    int GetCount() const { return static_cast<int>(patternConstructors.size()); }
    int count() const { return GetCount(); }
    // The pattern of lathe level `level`: level 1 is the first entry (so is 0), and the list repeats.
    std::shared_ptr<const PatternConstructor> GetPatternPrefab(int level) const;
    // Entry `index` modulo the count. Both lookups give null (logged) for an empty collection.
    std::shared_ptr<const PatternConstructor> GetPatternPrefabAtIndex(int index) const;
    // The first pattern named `id`, or null (not logged: the collection asks each list in turn).
    std::shared_ptr<const PatternConstructor> GetPatternPrefab(const std::string& id) const;
};

}  // namespace ws
