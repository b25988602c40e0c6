#pragma once
// The turned log scored against its target: the profile's collider outline against the pattern's
// edge collider outline, both in the log's local frame (below the axis, the same x origin).
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class AnimationCurve;
class Random;
class WoodShapeController;
struct PatternConstructor;

// How a turned piece measures up against its target, and where it missed.
struct WoodturningAccuracy {
    float accuracy = 0;  // percent, from the random floor up to 100
    // The summed area of both misses, in the units of MathExtension::Area.
    float missing = 0;
    // The piece's outline outside the target (wood left on) and the target outside the piece
    // (wood cut too deep), in the outlines' own frame.
    std::vector<std::vector<Vector2>> leftOn;
    std::vector<std::vector<Vector2>> cutTooDeep;
    // A difference the clipping library refused; the piece then scores the floor.
    bool clipFailed = false;
};

// A miss of this much area (about a third of the blank log) or more scores nothing.
inline constexpr float kWoodturningMissingLimit = 27;
// However badly a piece turned out, it scores a random 5 to 12: a finished piece always pays.
inline constexpr float kWoodturningFloorMin = 5;
inline constexpr float kWoodturningFloorMax = 12;

// The piece's outline (the log's collider points: the edge below the axis, capped on the axis)
// against the target's (its edge collider points, the same frame): both closed, their two
// differences summed by area, 1 - missing / 27, reshaped by `curve` when given, then held between
// a floor drawn from `random` (the game's seeded source when null) and 100.
WoodturningAccuracy CalculateWoodturningAccuracy(std::span<const Vector2> profileOutline,
                                                 std::span<const Vector2> targetOutline,
                                                 const AnimationCurve* curve = nullptr,
                                                 Random* random = nullptr);

// The same over the log's collider points and the pattern's edge collider points. Without a
// pattern the whole piece counts as a miss (logged).
WoodturningAccuracy CalculateWoodturningAccuracy(const WoodShapeController& woodShapeController,
                                                 const PatternConstructor* patternConstructor,
                                                 const AnimationCurve* curve, Random* random = nullptr);

}  // namespace ws
