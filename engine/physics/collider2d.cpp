/*
 * Keeps a collider's Box2D fixtures in line with its plain fields and its transform. Sync compares
 * the present state with what was recorded at the last build and picks the cheapest answer:
 * nothing, moving the static body, refiltering, or a Rebuild. Rebuild picks the body, then calls
 * the subclass's BuildShapes, which sends body-space geometry through ShapeBuilder into fixtures_.
 * body_ points either at a rigidbody's body, which is not destroyed here, or at ownBody_, which
 * the collider owns. Rebuild needs physics_ to be set whenever it has to create that body.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/world.h"

namespace ws {
namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
// Signs are dropped so a mirrored scale still gives a positive radius.
float MaxAbs(Vector2 v) {
    return std::max(std::abs(v.x), std::abs(v.y));
}

}  // namespace

// --- ShapeBuilder

ShapeBuilder::ShapeBuilder(Collider2D& collider, b2Body& body, const Pose2D& relative, Vector2 scale)
    : collider_(collider), body_(body), relative_(relative), scale_(scale) {}

// Scale comes before the pose, since it acts along the collider's own axes. With scale (2, 1) and
// a pose at (1, 0) turned 90 degrees, the local point (1, 0) becomes (2, 0), then (0, 2), then (1,
// 2).
Vector2 ShapeBuilder::Map(Vector2 local) const {
    return relative_.Apply(local * scale_);
}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
    b2CircleShape shape;
    shape.m_p = ToB2(center);
    shape.m_radius = radius;
    Add(shape);
}

void ShapeBuilder::AddPolygon(std::span<const Vector2> points, float radius) {
    b2Vec2 v[b2_maxPolygonVertices];
    // Points beyond Box2D's vertex limit are left out, so a larger outline has to arrive already
    // split into pieces.
    int n = static_cast<int>(std::min<size_t>(points.size(), b2_maxPolygonVertices));
    for (int i = 0; i < n; ++i) v[i] = ToB2(points[static_cast<size_t>(i)]);
    b2PolygonShape shape;
    shape.Set(v, n);
    shape.m_radius = radius;
    Add(shape);
}

void ShapeBuilder::AddEdge(Vector2 a, Vector2 b) {
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(a), ToB2(b));
    Add(shape);
}

void ShapeBuilder::AddChain(std::span<const Vector2> points, bool closed) {
    std::vector<b2Vec2> v;
    v.reserve(points.size());
    for (Vector2 p : points) v.push_back(ToB2(p));
    b2ChainShape shape;
    int n = static_cast<int>(v.size());
    if (closed) {
        shape.CreateLoop(v.data(), n);
    } else {
        // Ghost ends carry the first and last segments straight on, so nothing catches on the tips.
        b2Vec2 prev = 2.0f * v[0] - v[1];
        // A chain ending in (1, 0), (2, 0) gets the ghost point (3, 0). Both ghosts read two
        // points, which is why an open chain needs at least two.
        b2Vec2 next = 2.0f * v[v.size() - 1] - v[v.size() - 2];
        shape.CreateChain(v.data(), n, prev, next);
    }
    Add(shape);
}

void ShapeBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def;
    // Box2D clones the shape in CreateFixture, so callers may pass one that lives on their stack.
    def.shape = &shape;
    def.friction = collider_.friction;
    def.restitution = collider_.bounciness;
    def.density = std::max(0.0f, collider_.density);
    def.isSensor = collider_.isTrigger;
    // FromFixture reads this pointer back to get from a Box2D fixture to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
    if (b2Fixture* f = body_.CreateFixture(&def)) collider_.fixtures_.push_back(f);
}

// --- Collider2D

Collider2D* Collider2D::FromFixture(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

void Collider2D::OnEnable() {
    world().Get<Physics2D>().Register(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

// warned_ outlives a rebuild while warnedThisBuild_ covers just one, so Rebuild can tell a setup
// that is still broken from a mended one. A NaN size, for instance, never equals itself and so
// rebuilds at each Sync, yet is logged once.
void Collider2D::WarnOnce(const std::string& problem) {
    warnedThisBuild_ = true;
    if (warned_) return;
    warned_ = true;
    Log::Warning(std::string(kindName()) + " on '" + gameObject().name() + "': " + problem);
}

// The search starts on the collider's own object and the nearest match wins. A Rigidbody2D without
// a Box2D body yet is passed over, as there is nothing to attach to.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_) return rb;
    return nullptr;
}

bool Collider2D::Sync() {
    if (!(CurrentSettings() == built_)) dirty_ = true;
    const Transform& t = transform();
    // Reparenting bumps the version and a new or leaving rigidbody marks us dirty, so the
    // hierarchy walk is needed only then.
    if (!dirty_ && t.version() != seenVersion_ && FindRigidbody() != attached_) dirty_ = true;
    if (!dirty_ && t.version() != seenVersion_) {
        Vector3 s = t.lossyScale();
        Pose2D pose = Pose2D::Of(t);
        // Scale is baked into the shape's vertices, so a body transform cannot express a change of
        // it.
        if (Vector2(s.x, s.y) != builtScale_) {
            dirty_ = true;
        } else if (attached_) {
            // Moving together with the rigidbody leaves the relative pose the same and costs no
            // rebuild. Only a shift against the rigidbody, beyond the tolerance in Near, does.
            if (!Pose2D::Of(attached_->transform()).Relative(pose).Near(builtRelative_)) dirty_ = true;
        } else if (ownBody_) {
            ownBody_->SetTransform(ToB2(pose.position), pose.angle);
            // SetTransform does not wake touching bodies, so a sleeper resting on this collider
            // would hang in place once its support moved.
            for (b2ContactEdge* e = ownBody_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        }
        seenVersion_ = t.version();
    }
    if (dirty_) {
        Rebuild();
        return true;
    }
    if (gameObject().layer != builtLayer_) {
        builtLayer_ = gameObject().layer;
        // A layer decides only what collides with what, so the shapes stay and Box2D is told to
        // filter their contacts again.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    return false;
}

void Collider2D::Rebuild() {
    // This must come first: it works on the body_ the old fixtures sit on, and the lines below may
    // point body_ elsewhere.
    DestroyFixtures();
    const Transform& t = transform();
    Pose2D pose = Pose2D::Of(t);
    Vector3 s = t.lossyScale();
    builtScale_ = {s.x, s.y};
    attached_ = FindRigidbody();
    if (attached_) {
        DestroyOwnBody();
        body_ = attached_->body_;
        builtRelative_ = Pose2D::Of(attached_->transform()).Relative(pose);
    } else {
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.angle;
            ownBody_ = physics_->box2d().CreateBody(&def);
        } else {
            ownBody_->SetTransform(ToB2(pose.position), pose.angle);
        }
        body_ = ownBody_;
        // The static body itself carries the collider's pose, so the shapes are built around its
        // origin with no relative offset.
        builtRelative_ = {};
    }
    // The state is recorded before the shapes are built, so a setup that yields no shape is not
    // tried again until something in it differs.
    built_ = CurrentSettings();
    builtLayer_ = gameObject().layer;
    seenVersion_ = t.version();
    dirty_ = false;

    warnedThisBuild_ = false;
    if (Finite(builtScale_) && Finite(offset)) {
        ShapeBuilder builder(*this, *body_, builtRelative_, builtScale_);
        BuildShapes(builder);
    } else {
        WarnOnce("its scale or offset is not a number; it builds no shape");
    }
    if (!warnedThisBuild_) warned_ = false;
    // The fixtures add to the rigidbody's mass through their density, so it is worked out again
    // after they change.
    if (attached_) attached_->RefreshMass();
}

void Collider2D::DestroyFixtures() {
    // Whatever rested on these shapes must not stay asleep in the air.
    if (!fixtures_.empty())
        for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    // body_ is touched only when there are fixtures, which lets this run before the first build,
    // while body_ is still null.
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::DestroyOwnBody() {
    if (!ownBody_) return;
    if (body_ == ownBody_) {
        // Destroying a body frees its fixtures too, so they are removed first; otherwise fixtures_
        // would keep dangling pointers.
        DestroyFixtures();
        body_ = nullptr;
    }
    physics_->box2d().DestroyBody(ownBody_);
    ownBody_ = nullptr;
}

Bounds Collider2D::bounds() {
    if (physics_ && physics_->autoSyncTransforms) physics_->SyncTransforms();
    Vector3 p = transform().position();
    Bounds b(p, Vector3(0));
    bool any = false;
    for (b2Fixture* f : fixtures_) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& box = f->GetAABB(i);
            Vector3 lo(box.lowerBound.x, box.lowerBound.y, p.z), hi(box.upperBound.x, box.upperBound.y, p.z);
            // The first box replaces the starting point instead of growing it; otherwise shapes
            // offset from the transform would get bounds stretched back to its position.
            if (!any) b.SetMinMax(lo, hi);
            b.Encapsulate(lo);
            b.Encapsulate(hi);
            any = true;
        }
    }
    return b;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) {
    if (physics_ && physics_->autoSyncTransforms) physics_->SyncTransforms();
    for (b2Fixture* f : fixtures_)
        if (f->GetBody()->IsEnabled() && f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

// --- simple shapes

void BoxCollider2D::BuildShapes(ShapeBuilder& out) {
    Vector2 h = size * 0.5f;
    std::vector<Vector2> corners = {out.Map(offset + Vector2(-h.x, -h.y)),
                                    out.Map(offset + Vector2(h.x, -h.y)), out.Map(offset + Vector2(h.x, h.y)),
                                    out.Map(offset + Vector2(-h.x, h.y))};
    Vector2 side(glm::length(corners[1] - corners[0]), glm::length(corners[3] - corners[0]));
    // The sides are measured after mapping, so scale counts: size 1 with scale 0.001 is too thin
    // even though the field looks fine. Writing the test as a negated "greater than" also turns
    // NaN away.
    if (!Finite(corners[2]) || !(side.x > b2_linearSlop && side.y > b2_linearSlop)) {
        WarnOnce("size is too small or not a number; it builds no shape");
        return;
    }
    // Box2D wraps the corners in a hull itself, so a mirrored scale's winding does no harm.
    float rounding = std::isfinite(edgeRadius) ? std::max(0.0f, edgeRadius) * MaxAbs(out.scale()) : 0.0f;
    // An edgeRadius of 0.1 under scale (2, -3) rounds by 0.3. Box2D's own polygon radius is the
    // least it gets.
    out.AddPolygon(corners, std::max(b2_polygonRadius, rounding));
}

void CircleCollider2D::BuildShapes(ShapeBuilder& out) {
    // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under scale (2,
    // -3) gives 1.5.
    float r = radius * MaxAbs(out.scale());
    if (!(r > b2_linearSlop) || !std::isfinite(r)) {
        WarnOnce("radius is too small or not a number; it builds no shape");
        return;
    }
    out.AddCircle(out.Map(offset), r);
}

}  // namespace ws
