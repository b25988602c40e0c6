/*
 * Tracks contacts in two ways: a running count fed by enter and exit events, and a fresh physics
 * query that does not depend on those events.
 */
#include "carving/board/collider2d_trigger.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/world.h"

namespace ws {

int Collider2DTrigger::TouchingCount(LayerMask mask) const {
    auto* circle = GetComponent<CircleCollider2D>();
    if (!circle || !isActiveAndEnabled()) return 0;
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    // A circle cannot stretch, so the larger axis scale sets its radius; at scale (2, 1) a radius
    // of 0.5 becomes 1.
    float radius = circle->radius * std::max(std::abs(scale.x), std::abs(scale.y));
    Vector2 center = Pose2D::Of(t).Apply(circle->offset * Vector2(scale.x, scale.y));
    int count = 0;
    // The query can return this object's own colliders and other triggers, and neither counts as a
    // touch.
    for (Collider2D* other : world().Get<Physics2D>().OverlapCircleAll(center, radius, mask))
        if (&other->gameObject() != &gameObject() && !other->isTrigger) ++count;
    return count;
}

void Collider2DTrigger::OnTriggerEnter2D(Collider2D& /*other*/) {
    ++triggerCount;
}

void Collider2DTrigger::OnTriggerExit2D(Collider2D& /*other*/) {
    --triggerCount;
}

}  // namespace ws
