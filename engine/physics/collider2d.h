#pragma once
// 2D colliders. A collider joins the body of the nearest Rigidbody2D up its hierarchy, or a static
// body of its own when there is none. Its plain fields are read at every physics step (and before
// queries): change one and the collider's shapes are rebuilt on the same body, as they are when its
// transform's scale, its layer or its place under the rigidbody changes.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/physics/box2d_convert.h"

namespace ws {

class Collider2D;
class Physics2D;
class Rigidbody2D;

// Turns a collider's local geometry into fixtures on its body.
class ShapeBuilder {
public:
    ShapeBuilder(Collider2D& collider, b2Body& body, const Pose2D& relative, Vector2 scale);

    // A point of the collider's local space (scaled by the transform) in the body's space.
    Vector2 Map(Vector2 local) const;
    Vector2 scale() const { return scale_; }

    // All take body-space geometry, already checked: Box2D asserts on anything degenerate.
    void AddCircle(Vector2 center, float radius);
    // 3 to 8 vertices of a convex piece, counter-clockwise.
    void AddPolygon(std::span<const Vector2> points, float radius);
    void AddEdge(Vector2 a, Vector2 b);
    // Consecutive points at least b2_linearSlop apart; 2 or more (open) or 3 or more (closed).
    void AddChain(std::span<const Vector2> points, bool closed);

private:
    void Add(const b2Shape& shape);

    Collider2D& collider_;
    b2Body& body_;
    Pose2D relative_;
    Vector2 scale_;
};

class Collider2D : public Component {
public:
    // Triggers sense overlaps (see TriggerListener2D) and are never pushed or pushing.
    bool isTrigger = false;
    Vector2 offset{0};
    float friction = 0.4f;
    float bounciness = 0;
    // Mass per unit area, summed into the rigidbody's mass unless it sets one itself.
    float density = 1;

    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World box around the shapes (z from the transform, no depth); empty when there are none.
    Bounds bounds();
    bool OverlapPoint(Vector2 worldPoint);

    // The Box2D side, for tools and tests: the body the shapes sit on and how many fixtures they took.
    b2Body* body() const { return body_; }
    int fixtureCount() const { return static_cast<int>(fixtures_.size()); }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // The layer the shapes were built with.
    int layer() const { return builtLayer_; }

    // Collider of a fixture made by this layer, or null.
    static Collider2D* FromFixture(const b2Fixture* f);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BuildShapes(ShapeBuilder& out) = 0;
    // The numbers a subclass keeps in plain fields (size, radius): a change rebuilds.
    virtual std::array<float, 4> ShapeParams() const { return {}; }
    // For subclasses whose geometry changes through a setter.
    void MarkDirty() { dirty_ = true; }
    // One warning per broken setup, naming the object; cleared when a build succeeds.
    void WarnOnce(const std::string& problem);
    virtual const char* kindName() const = 0;

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    friend class ShapeBuilder;

    struct Settings {
        bool isTrigger;
        Vector2 offset;
        float friction, bounciness, density;
        std::array<float, 4> params;
        bool operator==(const Settings&) const = default;
    };
    Settings CurrentSettings() const {
        return {isTrigger, offset, friction, bounciness, density, ShapeParams()};
    }

    Rigidbody2D* FindRigidbody() const;
    // Brings the fixtures in line with the fields and the transform; true when it rebuilt.
    bool Sync();
    void Rebuild();
    void DestroyFixtures();
    void DestroyOwnBody();

    Physics2D* physics_ = nullptr;  // set while registered
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool dirty_ = true;
    bool warned_ = false;  // this broken setup was logged already
    bool warnedThisBuild_ = false;
    Settings built_{};
    int builtLayer_ = 0;
    Vector2 builtScale_{1};
    Pose2D builtRelative_{};
    unsigned seenVersion_ = ~0u;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    // Rounds the corners outwards by this much.
    float edgeRadius = 0;

protected:
    void BuildShapes(ShapeBuilder& out) override;
    std::array<float, 4> ShapeParams() const override { return {size.x, size.y, edgeRadius, 0}; }
    const char* kindName() const override { return "BoxCollider2D"; }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void BuildShapes(ShapeBuilder& out) override;
    std::array<float, 4> ShapeParams() const override { return {radius, 0, 0, 0}; }
    const char* kindName() const override { return "CircleCollider2D"; }
};

}  // namespace ws
