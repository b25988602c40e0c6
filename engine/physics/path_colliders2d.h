#pragma once
// Colliders made from point lists. Setting new points rebuilds the fixtures in place on the same
// body; the caller's points are kept as given and only the built copy is cleaned.
#include <vector>

#include "engine/physics/collider2d.h"

namespace ws {

// A solid made of one or more closed paths (either winding). A convex path of up to 8 vertices is
// one Box2D polygon; a longer convex path is cut as a fan, and a concave one is ear-clipped and
// merged back into convex pieces of at most 8 vertices. A path with no area, fewer than 3
// distinct points or crossing itself builds nothing and is logged once; non-finite points are
// dropped.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    void SetPathCount(int count);
    // One path only.
    void SetPoints(std::vector<Vector2> points);
    // Replaces the paths with a box of this size, centred on the offset.
    void CreateBox(Vector2 size);

protected:
    void BuildShapes(ShapeBuilder& out) override;
    const char* kindName() const override { return "PolygonCollider2D"; }

private:
    std::vector<std::vector<Vector2>> paths_;
};

// An open polyline that collides on both sides, built as separate two-sided edges.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder& out) override;
    const char* kindName() const override { return "EdgeCollider2D"; }

private:
    std::vector<Vector2> points_;
};

// An outline built as one Box2D chain: smooth to slide along, but one-sided: it pushes only from
// the right of the direction of travel. A closed outline is wound counter-clockwise for the build,
// so it is solid from outside whichever way the points were given.
class ChainCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    bool closed() const { return closed_; }
    void SetPoints(std::vector<Vector2> points, bool closed);

protected:
    void BuildShapes(ShapeBuilder& out) override;
    const char* kindName() const override { return "ChainCollider2D"; }

private:
    std::vector<Vector2> points_;
    bool closed_ = false;
};

}  // namespace ws
