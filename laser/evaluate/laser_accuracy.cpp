/*
 * Scores a cut piece by how far its outline departs from the level's shape. Calculate takes the
 * board's outline, scales the level's points onto the board, sums the area where the two disagree
 * and maps that error to a percentage with a random lower bound.
 */
#include "laser/evaluate/laser_accuracy.h"

#include <algorithm>
#include <cmath>

#include "carving/evaluate/board_outline.h"
#include "engine/math/random.h"
#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/math_extension.h"

namespace ws::LaserAccuracy {

namespace {

// MathExtension::Area of every polygon, outer ones adding and holes taking away. Each is closed
// first: open, the sum would depend on where the library starts each path it hands back.
double AreaOf(const ClipperLib::Paths& paths) {
    double area = 0;
    std::vector<Vector2> points;
    for (const ClipperLib::Path& path : paths) {
        ClipperExtension::ToVector2List(path, true, false, points);
        // The sum is unhalved, so a 1 x 1 square counts as 2; error thresholds are in that doubled
        // unit.
        const double a = MathExtension::Area(points);
        area += ClipperLib::Orientation(path) ? a : -a;
    }
    return std::max(area, 0.0);
}

double Difference(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip) {
    ClipperLib::Paths solution;
    ClipperExtension::Execute(ClipperLib::ctDifference, subject, clip, solution, ClipperLib::pftNonZero,
                              ClipperLib::pftNonZero, "laser accuracy");
    return AreaOf(solution);
}

}  // namespace

ClipperLib::Path TargetPolygon(const LevelProperty& level, Vector2 boardSize) {
    const float larger = std::max(level.spriteSize.x, level.spriteSize.y);
    // One factor for both axes keeps the proportions; a sprite without size collapses every point
    // onto the board's middle.
    const float s = larger > 0 ? kShapeSpan / larger : 0;
    ClipperLib::Path target;
    target.reserve(level.points.size());
    for (const Vector2& p : level.points) target.push_back(ClipperExtension::ToVector2i(boardSize / 2.0f + s * p));
    return target;
}

double ErrorArea(const ClipperLib::Paths& piece, const ClipperLib::Path& target) {
    const ClipperLib::Paths targets{target};
    // Leftover and missing material add up instead of cancelling.
    return Difference(piece, targets) + Difference(targets, piece);
}

float FromError(double error, Random& random) {
    // An error of kPerfectError + kErrorSpan / 4 gives 75.
    const float a = 100 * std::clamp(1 - (static_cast<float>(error) - kPerfectError) / kErrorSpan, 0.0f, 1.0f);
    const float floor = random.Range(kFloorMin, kFloorMax);
    return a < floor ? floor : std::min(a, 100.0f);
}

float Calculate(const PolygonData& board, const LevelProperty& level, Vector2 boardSize, Random& random) {
    const ClipperLib::Paths piece = BoardOutline(board);
    // No outline scores a plain 0, bypassing the random floor.
    if (piece.empty()) return 0;
    return FromError(ErrorArea(piece, TargetPolygon(level, boardSize)), random);
}

}  // namespace ws::LaserAccuracy
