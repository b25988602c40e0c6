/*
 * Rebuilds a block's outlines, side walls and faces from the polygons a cut left in it. Incoming
 * polygons are simplified first, holes are then matched to the rings around them, and the walls
 * and faces are built from those results. Polygons, edge masks, search marks and hole owners are
 * parallel arrays under one index, so adding or removing an entry in one means doing the same in
 * the other three.
 */
#include "carving/board/destructible_block.h"

#include <algorithm>

#include "carving/board/face_triangulation.h"
#include "geometry/polygon/vector_extension.h"

namespace ws {

using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// A wall vertex: where it stands, which way it faces, and whether it is one half of a sharp corner
// (1 the first half, 2 the second), where the wall's quads stop and start again.
struct NormalPoint {
    Vector2 position;
    Vector2 normal;
    // 0 and 2 start a quad towards the next point; 1 and -1 start none.
    int shared = 0;
};

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vector2 Unit(Vector2 v) {
    float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector2(0);
}

// Needs at least two points, since each end takes its normal from its one neighbour; BuildWalls
// skips shorter polylines.
void AppendNormalPoints(const WallPolyline& p, std::vector<NormalPoint>& out) {
    const size_t n = p.size();
    out.push_back({p[0], VectorExtension::Cross(Unit(p[0] - p[1])), 0});
    for (size_t k = 1; k + 1 < n; ++k) {
        Vector2 d1 = p[k - 1] - p[k], d2 = p[k] - p[k + 1];
        // The edges are not normalised, so length counts as well as angle. Two unit edges at a
        // right angle give 0 and split the corner, while a 45 degree turn gives 0.71 and shares
        // one averaged normal.
        if (glm::dot(d1, d2) < 0.01f) {
            out.push_back({p[k], VectorExtension::Cross(Unit(d1)), 1});
            out.push_back({p[k], VectorExtension::Cross(Unit(d2)), 2});
        } else {
            out.push_back({p[k], VectorExtension::Cross(Unit(Unit(d1) + Unit(d2))), 0});
        }
    }
    out.push_back({p[n - 1], VectorExtension::Cross(Unit(p[n - 2] - p[n - 1])), 0});
}

}  // namespace

void DestructibleBlock::ResetTrackedBuffer() {
    std::fill(trackedBuffer.begin(), trackedBuffer.end(), 0);
}

void DestructibleBlock::UpdateGeometry(const Paths& inPolygons, float depth,
                                       const BlockSimplification& simplification) {
    polygons.clear();
    edgeMasks.clear();
    trackedBuffer.clear();
    // Keeps the last walls for the comparison below, so the swap has to come before the list is
    // cleared and refilled.
    std::swap(previousPolylines_, wallPolylines);
    wallPolylines.clear();

    Path simplified;
    for (const Path& in : inPolygons) {
        int mask = 0;
        // A polygon rejected here adds to none of the parallel arrays, which keeps their indices
        // in step.
        if (!simplification.Execute(in, simplified, wallPolylines, mask)) continue;
        polygons.push_back(simplified);
        edgeMasks.push_back(mask);
        trackedBuffer.push_back(0);
    }
    FindHoleOwners();
    // Compares points exactly and in order, so the same walls listed in another order count as
    // changed.
    wallsChanged = wallPolylines != previousPolylines_;
    BuildWalls(depth);
    BuildFaces();
}

void DestructibleBlock::FindHoleOwners() {
    holeOwner.assign(polygons.size(), -1);
    bool anyHole = false;
    for (size_t k = 0; k < polygons.size(); ++k)
        if (polygons[k].size() >= 3 && !ClipperLib::Orientation(polygons[k])) {
            // -2 marks a hole whose ring is still being sought, -1 an outer ring, and 0 or more
            // the index of the owner.
            holeOwner[k] = -2;
            anyHole = true;
        }
    if (!anyHole) return;
    for (size_t k = 0; k < polygons.size(); ++k) {
        if (holeOwner[k] != -2) continue;
        // The outer ring that holds the hole: one of the hole's points strictly inside it wins over
        // one that only touches it.
        int touching = -1;
        for (size_t o = 0; o < polygons.size() && holeOwner[k] == -2; ++o) {
            if (holeOwner[o] != -1) continue;
            for (const auto& p : polygons[k]) {
                // The library returns 1 inside, -1 on the outline and 0 outside. A hole may touch
                // a ring from outside, so the first ring merely touched is remembered while the
                // search goes on.
                int inside = ClipperLib::PointInPolygon(p, polygons[o]);
                if (inside == 1) {
                    holeOwner[k] = static_cast<int>(o);
                    break;
                }
                if (inside == -1 && touching < 0) touching = static_cast<int>(o);
            }
        }
        if (holeOwner[k] == -2) holeOwner[k] = touching;
    }
    // A hole with no material round it is nothing at all: it is dropped, so it can never make a
    // region (a piece of nothing) of its own.
    for (size_t k = polygons.size(); k-- > 0;) {
        if (holeOwner[k] != -2) continue;
        polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(k));
        edgeMasks.erase(edgeMasks.begin() + static_cast<std::ptrdiff_t>(k));
        trackedBuffer.erase(trackedBuffer.begin() + static_cast<std::ptrdiff_t>(k));
        holeOwner.erase(holeOwner.begin() + static_cast<std::ptrdiff_t>(k));
        for (int& owner : holeOwner)
            if (owner > static_cast<int>(k)) --owner;
    }
}

void DestructibleBlock::BuildWalls(float depth) {
    std::vector<NormalPoint> points;
    size_t indexTotal = 0;
    for (const WallPolyline& polyline : wallPolylines) {
        if (polyline.size() < 2) continue;
        AppendNormalPoints(polyline, points);
        indexTotal += 6 * (polyline.size() - 1);
        points.back().shared = -1;  // the last of its polyline starts no quad
    }
    edgeVertexBuffer.resize(points.size() * 2);
    edgeNormalBuffer.resize(points.size() * 2);
    edgeIndexBuffer.clear();
    edgeIndexBuffer.reserve(indexTotal);
    int v = 0;
    for (const NormalPoint& p : points) {
        Vector3 normal(p.normal, 0);
        edgeVertexBuffer[static_cast<size_t>(v)] = Vector3(p.position, 0);
        edgeVertexBuffer[static_cast<size_t>(v) + 1] = Vector3(p.position, depth);
        edgeNormalBuffer[static_cast<size_t>(v)] = normal;
        edgeNormalBuffer[static_cast<size_t>(v) + 1] = normal;
        // Three points with a sharp corner become four, marked 0, 1, 2 and -1, with eight
        // vertices. Quads start at vertices 0 and 4, so none joins the two halves of the corner.
        if (p.shared == 0 || p.shared == 2) {
            for (int offset : {0, 2, 1, 1, 2, 3}) edgeIndexBuffer.push_back(v + offset);
        }
        v += 2;
    }
}

void DestructibleBlock::BuildFaces() {
    faceVertexBuffer.clear();
    faceIndexBuffer.clear();
    std::vector<const Path*> holes;
    for (size_t k = 0; k < polygons.size(); ++k) {
        if (IsHole(static_cast<int>(k))) continue;
        holes.clear();
        // Each outer ring is triangulated with its own holes only, so several separate polygons
        // can share the block's face buffers.
        for (size_t h = 0; h < polygons.size(); ++h)
            if (holeOwner[h] == static_cast<int>(k)) holes.push_back(&polygons[h]);
        AppendFace(polygons[k], holes, faceVertexBuffer, faceIndexBuffer);
    }
    // Filled after the loop, when the vertex count is final; each face vertex looks towards -z.
    faceNormalBuffer.assign(faceVertexBuffer.size(), Vector3(0, 0, -1));
}

// Leaves the polygons, masks and hole owners in place. With both wall lists emptied, the next
// UpdateGeometry reports a change if it produces any wall.
void DestructibleBlock::Release() {
    for (auto* buffer : {&faceVertexBuffer, &faceNormalBuffer, &edgeVertexBuffer, &edgeNormalBuffer}) {
        buffer->clear();
        buffer->shrink_to_fit();
    }
    faceIndexBuffer = {};
    edgeIndexBuffer = {};
    wallPolylines = {};
    previousPolylines_ = {};
}

}  // namespace ws
