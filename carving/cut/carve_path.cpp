/*
 * Turns a level's outline into the route of the cutter. BuildShapePoints makes a closed list of
 * points in board units, and BuildCutPath finds where the way in meets that list and orders the
 * vertices from there. The functions keep no state.
 */
#include "carving/cut/carve_path.h"

#include <algorithm>
#include <limits>

#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/math_extension.h"

namespace ws::CarvePath {

// A picture of 55 by 40 gives 27.5 / 55 = 0.5, so its longer side becomes 27.5 units.
float ShapeScale(const LevelProperty& level) {
    const float extent = std::max(level.spriteSize.x, level.spriteSize.y);
    return extent > 0 ? kShapeExtent / extent : 0;
}

std::vector<Vector2> BuildShapePoints(const LevelProperty& level) {
    const float s = ShapeScale(level);
    ClipperLib::Path path;
    path.reserve(level.points.size());
    for (Vector2 p : level.points) path.push_back(ClipperExtension::ToVector2i(s * p));
    std::vector<Vector2> points = ClipperExtension::ToVector2List(path, false, true);
    MathExtension::Simplify(points, kSimplifyTolerance);
    // Closing comes after simplifying, so the last edge is an ordinary pair of neighbours for
    // FindIntersection.
    if (!points.empty()) points.push_back(points.front());
    return points;
}

Crossing FindIntersection(Vector2 from, Vector2 to, const std::vector<Vector2>& shapePoints) {
    Crossing best;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t k = 1; k < shapePoints.size(); ++k) {
        Vector2 p;
        float u = 0, v = 0;
        if (!MathExtension::SegmentIntersection(from, to, shapePoints[k - 1], shapePoints[k], p, u, v))
            continue;
        const float d = glm::length(p - from);
        if (d < bestDistance) {  // strictly nearer, so a tie keeps the lower segment
            bestDistance = d;
            best = {p, static_cast<int>(k)};
        }
    }
    return best;
}

// A board 30 wide gives (0, 20).
Vector2 EntryPoint(float boardWidth) {
    return {0, boardWidth / 2 + kEntryMargin};
}

// For a closed square (n = 5) crossed at index 3 the order is entry, crossing, 3, 4, 1, 2,
// crossing. Vertex 4 equals vertex 0, so no corner is visited twice.
std::vector<Vector2> BuildCutPath(const std::vector<Vector2>& shapePoints, float boardWidth) {
    const Vector2 entry = EntryPoint(boardWidth);
    const Crossing crossing = FindIntersection(entry, Vector2(0), shapePoints);
    const int n = static_cast<int>(shapePoints.size());
    std::vector<Vector2> path{entry, crossing.point};
    // shapePoints[0] repeats as shapePoints[n - 1]: it is visited once, as the latter.
    for (int k = crossing.index; k < n; ++k) path.push_back(shapePoints[k]);
    for (int k = 1; k < crossing.index; ++k) path.push_back(shapePoints[k]);
    path.push_back(crossing.point);
    return path;
}

}  // namespace ws::CarvePath
