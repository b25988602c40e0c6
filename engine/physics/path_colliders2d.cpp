/*
 * Turns the point lists held by the colliders into Box2D shapes. The setters only store points and
 * call MarkDirty; the geometry is done in BuildShapes, which maps a copy of the points through the
 * ShapeBuilder, cleans it with path2d and adds polygons, edges or a chain. Cleaning comes after
 * mapping, so its distances apply to the coordinates Box2D will see. Input that leaves too little
 * to build is reported through WarnOnce and skipped.
 */
#include "engine/physics/path_colliders2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/path2d.h"

namespace ws {
namespace {

// Box2D refuses chain and edge vertices within b2_linearSlop of each other; a margin on top keeps
// rounding from landing a pair right on the limit.
constexpr float kWeldDistance = 1.5f * b2_linearSlop;
// Slivers below this are dropped: Box2D asserts on polygons with almost no area.
constexpr float kMinPieceArea = b2_linearSlop * b2_linearSlop;

// Non-finite results stay in the list, where Weld removes them; here they only raise the flag. The
// flag is never cleared, so the caller must start it at false.
std::vector<Vector2> MapPath(const ShapeBuilder& out, const std::vector<Vector2>& points, Vector2 offset,
                             bool& hadNonFinite) {
    std::vector<Vector2> mapped;
    mapped.reserve(points.size());
    for (Vector2 p : points) {
        Vector2 m = out.Map(p + offset);
        if (!std::isfinite(m.x) || !std::isfinite(m.y)) hadNonFinite = true;
        mapped.push_back(m);
    }
    return mapped;
}

}  // namespace

// --- PolygonCollider2D

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Gives an index out of range something to refer to. A reference to a real path points into
    // paths_, so it should not be held across a call that changes the paths.
    static const std::vector<Vector2> kNone;
    return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : kNone;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Growing leaves empty paths in the gap: SetPath(2, ...) on a collider without paths also
    // creates 0 and 1, which build nothing and are warned about until they are filled.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    MarkDirty();
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    MarkDirty();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    paths_.assign(1, std::move(points));
    MarkDirty();
}

void PolygonCollider2D::CreateBox(Vector2 size) {
    Vector2 h = size * 0.5f;
    SetPoints({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& out) {
    for (size_t i = 0; i < paths_.size(); ++i) {
        bool nonFinite = false;
        std::vector<Vector2> mapped = MapPath(out, paths_[i], offset, nonFinite);
        // Weld has to run first. In DropCollinear a neighbour that is not a number makes the
        // length test fail, which would take good points out along with the bad one.
        std::vector<Vector2> clean = path2d::Weld(mapped, b2_linearSlop, true);
        // IsConvex refuses flat corners, so without this a box with an extra point on one side
        // would go to ear clipping instead of staying one polygon.
        clean = path2d::DropCollinear(clean, 0.5f * b2_linearSlop);
        auto pieces = path2d::ConvexPieces(clean, b2_maxPolygonVertices, kMinPieceArea);
        std::string name = "path " + std::to_string(i);
        if (pieces.empty()) {
            WarnOnce(name +
                     " has no area, fewer than 3 distinct points or crosses itself; it builds no shape");
            // The other paths of the collider are still built.
            continue;
        }
        if (nonFinite) WarnOnce(name + " has points that are not numbers; they were left out");
        for (auto& piece : pieces) out.AddPolygon(piece, b2_polygonRadius);
    }
}

// --- EdgeCollider2D

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkDirty();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& out) {
    bool nonFinite = false;
    // Welded as open, so the last point may sit on the first and the edges can form a loop.
    std::vector<Vector2> clean = path2d::Weld(MapPath(out, points_, offset, nonFinite), kWeldDistance, false);
    if (clean.size() < 2) {
        WarnOnce("needs 2 distinct points at least; it builds no shape");
        return;
    }
    if (nonFinite) WarnOnce("has points that are not numbers; they were left out");
    // Each pair of neighbours becomes its own edge: 4 points give 3 edges.
    for (size_t i = 0; i + 1 < clean.size(); ++i) out.AddEdge(clean[i], clean[i + 1]);
}

// --- ChainCollider2D

void ChainCollider2D::SetPoints(std::vector<Vector2> points, bool closed) {
    points_ = std::move(points);
    closed_ = closed;
    MarkDirty();
}

void ChainCollider2D::BuildShapes(ShapeBuilder& out) {
    bool nonFinite = false;
    std::vector<Vector2> clean =
        path2d::Weld(MapPath(out, points_, offset, nonFinite), kWeldDistance, closed_);
    size_t needed = closed_ ? 3 : 2;
    if (clean.size() < needed) {
        WarnOnce(std::string("needs ") + (closed_ ? "3" : "2") +
                 " distinct points at least; it builds no shape");
        return;
    }
    if (nonFinite) WarnOnce("has points that are not numbers; they were left out");
    // Only the built copy is turned round. An open chain keeps the order it was given, since that
    // order decides which side pushes.
    if (closed_ && path2d::SignedArea(clean) < 0) std::reverse(clean.begin(), clean.end());
    out.AddChain(clean, closed_);
}

}  // namespace ws
