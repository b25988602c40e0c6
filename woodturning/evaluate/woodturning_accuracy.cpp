#include "woodturning/evaluate/woodturning_accuracy.h"

#include <algorithm>
#include <cmath>

#include "core/level/pattern_collection.h"
#include "engine/log.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

namespace {

// Twice the area a closed point list (its first point repeated at the end) encloses, positive
// when it runs counter-clockwise.
float SignedDoubledArea(const std::vector<Vector2>& points) {
    float sum = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        sum += points[i].x * points[i + 1].y - points[i].y * points[i + 1].x;
    return sum;
}

// `subject` minus `clip` as float polygons, their area added to `missing`. False when the
// library refused the pair.
bool AddDifference(const ClipperLib::Path& subject, const ClipperLib::Path& clip, const char* what,
                   std::vector<std::vector<Vector2>>& out, float& missing) {
    ClipperLib::Paths solution;
    if (!ClipperExtension::Execute(ClipperLib::ctDifference, subject, clip, solution, ClipperLib::pftNonZero,
                                   ClipperLib::pftNonZero, what))
        return false;
    float area = 0;
    for (const ClipperLib::Path& path : solution) {
        // Closed, so the area takes in the edge back to the start: left open, a thin sliver whose
        // closing edge runs the length of the log would measure as a third of the log.
        std::vector<Vector2> points = ClipperExtension::ToVector2List(path, true, false);
        // The library turns holes the other way round from their outlines, so a hole's signed
        // area takes itself out of the outline's around it.
        area += SignedDoubledArea(points);
        out.push_back(std::move(points));
    }
    missing += std::abs(area);
    return true;
}

}  // namespace

WoodturningAccuracy CalculateWoodturningAccuracy(std::span<const Vector2> profileOutline,
                                                 std::span<const Vector2> targetOutline,
                                                 const AnimationCurve* curve, Random* random) {
    WoodturningAccuracy result;
    // Closed, so the library fills them as areas rather than tracing them as lines.
    const ClipperLib::Path piece = ClipperExtension::ToPolygon(profileOutline, true, false);
    const ClipperLib::Path target = ClipperExtension::ToPolygon(targetOutline, true, false);
    const bool clipped = AddDifference(piece, target, "Wood left on", result.leftOn, result.missing) &&
                         AddDifference(target, piece, "Wood cut too deep", result.cutTooDeep, result.missing);

    float score = 0;
    if (clipped) {
        score = std::clamp(1 - result.missing / kWoodturningMissingLimit, 0.0f, 1.0f);
        if (curve) score = curve->Evaluate(score);
    } else {
        // An empty difference would read as a perfect piece: a refused one scores the floor.
        Log::Error("The turned piece could not be compared with its target; it scores the lowest");
        result.clipFailed = true;
        result.leftOn.clear();
        result.cutTooDeep.clear();
    }
    Random& source = random ? *random : Random::Default();
    const float floor = source.Range(kWoodturningFloorMin, kWoodturningFloorMax);
    // Not std::clamp: a curve that gives not-a-number must not slip through as one.
    const float percent = score * 100;
    result.accuracy = percent >= floor ? std::min(percent, 100.0f) : floor;
    return result;
}

WoodturningAccuracy CalculateWoodturningAccuracy(const WoodShapeController& woodShapeController,
                                                 const PatternConstructor* patternConstructor,
                                                 const AnimationCurve* curve, Random* random) {
    std::vector<Vector2> target;
    if (patternConstructor)
        target = patternConstructor->EdgeColliderPoints();
    else
        Log::Error("The turned piece has no target to be measured against");
    return CalculateWoodturningAccuracy(woodShapeController.colliderPoints, target, curve, random);
}

}  // namespace ws
