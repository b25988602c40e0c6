#pragma once
// The level's target drawn over the turning log: the target profile as a line above and below the
// axis, in the profile's own frame, so the player sees where to cut to. It carries the outline as
// an edge collider too (on a child, switched off while shown: the cut step's protected border is
// a separate collider built from it).
#include <memory>
#include <vector>

#include "core/level/pattern_collection.h"
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class EdgeCollider2D;
class LineRenderer;
class Material;

struct TargetOutlineLook {
    Color color{1, 1, 1, 0.9f};
    float lineWidth = 0.08f;
    int sortingOrder = 10;
};

class TargetOutline : public Component {
public:
    std::shared_ptr<const PatternConstructor> pattern;
    LineRenderer* rendererTop = nullptr;  // (x, r)
    LineRenderer* rendererBot = nullptr;  // (x, -r)
    // The outline in the profile frame, below the axis.
    EdgeCollider2D* edgeCollider2D = nullptr;

    // Both lines in `material` at `sortingOrder`.
    void SetLook(std::shared_ptr<Material> material, int sortingOrder);
};

// A line material that draws over everything in the world (no depth test), so the outline shows
// through the wood it lies inside.
std::shared_ptr<Material> MakeOutlineMaterial();

// An instance of the target under `parent`, active, its collider object inactive.
TargetOutline& MakeTargetOutline(World& world, Transform* parent,
                                 std::shared_ptr<const PatternConstructor> pattern,
                                 const TargetOutlineLook& look);

}  // namespace ws
