#pragma once
// Shared pieces of the board tests: clip shapes made from plain polygons, cuts along paths, and
// measures of what a board shows.
#include <vector>

#include "carving/board/board_grid.h"
#include "carving/board/capsule_clip_shape.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws::testing_board {

// Any polygon as a clip shape, tested against every block.
struct PolygonClip : IClip {
    ClipperLib::Path vertices;
    explicit PolygonClip(std::vector<Vector2> points)
        : vertices(ClipperExtension::ToPolygon(points, false, false)) {}
    ClipBounds GetBounds() const override {
        ClipBounds b{ClipperExtension::ToVector2(vertices[0]), ClipperExtension::ToVector2(vertices[0])};
        for (const auto& p : vertices) {
            b.lowerPoint = glm::min(b.lowerPoint, ClipperExtension::ToVector2(p));
            b.upperPoint = glm::max(b.upperPoint, ClipperExtension::ToVector2(p));
        }
        return b;
    }
    const ClipperLib::Path& GetVertices() override { return vertices; }
    bool CheckBlockOverlapping(Vector2, float) const override { return true; }
};

inline PolygonClip RectClip(Vector2 low, Vector2 high) {
    return PolygonClip({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}});
}

inline BoardGrid FreshBoard(float epsilonPercent = 1) {
    BoardGrid grid;
    grid.Initialize({3, epsilonPercent, 10, 10, 1});
    return grid;
}

// Capsules of `step` along the closed or open path, as the cutter cuts frame by frame.
inline void CutAlong(BoardGrid& grid, std::vector<Vector2> path, float step = 0.5f, float radius = 0.6f) {
    CapsuleClipShape cutter;
    cutter.radius = radius;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vector2 from = path[i], to = path[i + 1];
        int n = std::max(1, static_cast<int>(glm::length(to - from) / step));
        for (int k = 0; k < n; ++k) {
            cutter.BuildVertices(glm::mix(from, to, float(k) / n), glm::mix(from, to, float(k + 1) / n));
            grid.ExecuteClip(cutter, ClipType::Difference);
        }
    }
}

// Area of the triangles a block's face draws, board units².
inline double FaceArea(const DestructibleBlock& block) {
    double area = 0;
    const auto& v = block.faceVertexBuffer;
    const auto& i = block.faceIndexBuffer;
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        Vector3 a = v[size_t(i[t])], b = v[size_t(i[t + 1])], c = v[size_t(i[t + 2])];
        area += std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

inline double FaceArea(const BoardGrid& grid) {
    double area = 0;
    for (const auto& block : grid.blocks()) area += FaceArea(block);
    return area;
}

// Whether material (inside some polygon, outside its holes) covers the point.
inline bool MaterialAt(const BoardGrid& grid, Vector2 point) {
    ClipperLib::IntPoint p = ClipperExtension::ToVector2i(point);
    int winding = 0;
    for (const auto& block : grid.blocks())
        for (const auto& polygon : block.polygons)
            if (ClipperLib::PointInPolygon(p, polygon) == 1)
                winding += ClipperLib::Orientation(polygon) ? 1 : -1;
    return winding > 0;
}

inline double AreaOf(const std::vector<BlockPolygonData>& region) {
    double area = 0;
    for (const auto& entry : region) area += ClipperLib::Area(entry.polygon);
    return area / 1e12;
}

}  // namespace ws::testing_board
