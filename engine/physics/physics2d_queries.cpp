// Ray casts and overlap tests against the 2D world.
#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace ws {
namespace {

// False if either component is NaN or infinite.
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Box2D asserts on a ray of no length, so anything that would make one stops here.
bool MakeRay(Vector2 origin, Vector2 direction, float distance, b2RayCastInput& ray) {
    // Written as !(distance > 0) so that NaN is refused along with zero and negatives. An infinite
    // distance passes here and is cut to kMaxRayDistance below.
    if (!Finite(origin) || !Finite(direction) || !(distance > 0)) return false;
    float len = glm::length(direction);
    if (!(len > 0) || !std::isfinite(len)) return false;
    distance = std::min(distance, Physics2D::kMaxRayDistance);
    ray.p1 = ToB2(origin);
    // Dividing by the length makes distance count in world units however long direction is:
    // direction (3, 4) with distance 10 ends at origin + (6, 8).
    ray.p2 = ToB2(origin + direction / len * distance);
    ray.maxFraction = distance;  // carries the length to the callbacks
    // A short ray far from the world origin can round to two equal end points, so the length is
    // tested again on the result.
    return (ray.p2 - ray.p1).LengthSquared() > 0;
}

// Lets a lambda serve as Box2D's ray callback. What the lambda returns steers the cast: -1 skips
// the fixture, a fraction shortens the ray to that point, 1 leaves it as it is.
template <class F>
class RayCallback : public b2RayCastCallback {
public:
    explicit RayCallback(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return f_(fixture, point, normal, fraction);
    }

private:
    F f_;
};

}  // namespace

// Null is tested first, so callers can pass on what FromFixture gives them. A collider whose layer
// is outside 0 to 31 matches no mask, not even kAllLayers.
bool Physics2D::QueryAccepts(const Collider2D* c, LayerMask mask) const {
    return c && c->physics_ == this && PhysicsLayers::InMask(mask, c->layer()) &&
           (queriesHitTriggers || !c->built_.isTrigger);
}

// Box2D reports fixtures in no order of distance. Each accepted hit cuts the ray to its own
// fraction, so a later report can't be farther and the last one written to best is the nearest:
// after a hit at 0.8, one at 0.3 replaces it.
std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               LayerMask mask) {
    b2RayCastInput ray;
    if (!MakeRay(origin, direction, distance, ray)) return std::nullopt;
    if (autoSyncTransforms) SyncTransforms();
    // The world is given only the end points, so the length is kept here to turn a fraction into a
    // distance: 0.25 of a ray of length 8 is 2.
    float length = ray.maxFraction;
    std::optional<RaycastHit2D> best;
    RayCallback cb([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
        Collider2D* c = Collider2D::FromFixture(f);
        if (!QueryAccepts(c, mask)) return -1;  // ignore, go on
        best = RaycastHit2D{FromB2(p), FromB2(n), fraction * length, fraction, c, c->attachedRigidbody()};
        return fraction;  // only nearer hits from here on
    });
    world_->RayCast(&cb, ray.p1, ray.p2);
    return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    b2RayCastInput ray;
    if (!MakeRay(origin, direction, distance, ray)) return hits;
    if (autoSyncTransforms) SyncTransforms();
    float length = ray.maxFraction;
    RayCallback cb([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
        Collider2D* c = Collider2D::FromFixture(f);
        if (!QueryAccepts(c, mask)) return -1;
        hits.push_back({FromB2(p), FromB2(n), fraction * length, fraction, c, c->attachedRigidbody()});
        // Leaves the ray at full length, so that fixtures behind this one are reported too.
        return 1;
    });
    world_->RayCast(&cb, ray.p1, ray.p2);
    // Nearest first, which the removal of repeats below relies on. Equal distances are ordered by
    // collider address, so ties don't depend on the order of the reports.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.collider < b.collider);
    });
    // A chain or a cut-up polygon reports a hit per piece: keep each collider's nearest.
    std::vector<Collider2D*> seen;
    // With the hits sorted, the first one met for a collider is its nearest: A at 2, B at 3, A at
    // 5 becomes A at 2, B at 3.
    std::erase_if(hits, [&](const RaycastHit2D& h) {
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) return true;
        seen.push_back(h.collider);
        return false;
    });
    return hits;
}

// Finds candidates by bounding box, then tests the real shapes, since boxes can overlap where
// shapes don't.
std::vector<Collider2D*> Physics2D::OverlapShape(const b2Shape& shape, const b2Transform& xf, LayerMask mask,
                                                 bool firstOnly) {
    std::vector<Collider2D*> out;
    if (autoSyncTransforms) SyncTransforms();
    b2AABB box;
    // Child 0 is the whole shape for the circles and boxes passed in here. A chain would be tested
    // by its first edge alone.
    shape.ComputeAABB(&box, xf, 0);
    QueryProxies(*world_, box, [&](b2Fixture& g, int child) {
        Collider2D* c = Collider2D::FromFixture(&g);
        // A collider can come up once per fixture or piece. Only one that has already overlapped
        // is skipped, so a miss on one piece still lets the next be tested.
        if (!QueryAccepts(c, mask) || std::find(out.begin(), out.end(), c) != out.end()) return true;
        if (b2TestOverlap(&shape, 0, g.GetShape(), child, xf, g.GetBody()->GetTransform())) out.push_back(c);
        // Ends the search at the first overlap when one is enough. Which collider that is follows
        // the search order, not nearness.
        return !(firstOnly && !out.empty());
    });
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) return out;
    if (autoSyncTransforms) SyncTransforms();
    b2Vec2 p = ToB2(point);
    QueryProxies(*world_, b2AABB{p, p}, [&](b2Fixture& g, int) {
        Collider2D* c = Collider2D::FromFixture(&g);
        // Edges and chains have no inside, so TestPoint is false for them and they don't turn up
        // here.
        if (QueryAccepts(c, mask) && std::find(out.begin(), out.end(), c) == out.end() && g.TestPoint(p))
            out.push_back(c);
        return true;
    });
    return out;
}

// Gives the first collider the search came to, which says nothing about which is drawn on top or
// centred nearest.
Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    // Radius 0 is allowed; negative, NaN and infinite radii give an empty result.
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(ToB2(center), b2Rot(0));
    return OverlapShape(circle, xf, mask, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return nullptr;
    b2CircleShape circle;
    circle.m_radius = radius;
    auto hit = OverlapShape(circle, b2Transform(ToB2(center), b2Rot(0)), mask, true);
    return hit.empty() ? nullptr : hit.front();
}

namespace {
bool MakeBox(Vector2 center, Vector2 size, float angleDegrees, b2PolygonShape& box, b2Transform& xf) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) return false;
    // Refuses sides too thin for a Box2D polygon, which also covers zero and negative sizes.
    if (!(size.x > b2_linearSlop && size.y > b2_linearSlop)) return false;
    // SetAsBox takes half extents, so a size of 2 by 1 is passed as 1 and 0.5.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    xf.Set(ToB2(center), angleDegrees * kDeg2Rad);
    return true;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  LayerMask mask) {
    b2PolygonShape box;
    b2Transform xf;
    if (!MakeBox(center, size, angleDegrees, box, xf)) return {};
    return OverlapShape(box, xf, mask, false);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask) {
    b2PolygonShape box;
    b2Transform xf;
    if (!MakeBox(center, size, angleDegrees, box, xf)) return nullptr;
    auto hit = OverlapShape(box, xf, mask, true);
    return hit.empty() ? nullptr : hit.front();
}

}  // namespace ws
