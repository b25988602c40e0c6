/*
 * Scores the board that is left against the level's shape, and lets the paint go on once after
 * each StartLevel, however many turn callbacks ask for it.
 */
#include "laser/evaluate/wood_laser_evaluate_step.h"

#include "carving/board/destructible_terrain.h"
#include "engine/math/random.h"
#include "laser/evaluate/laser_accuracy.h"

namespace ws {

void WoodLaserEvaluateStep::StartLevel() {
    PieceShowStep::StartLevel();
    decorApplied_ = false;
}

float WoodLaserEvaluateStep::CalculateAccuracy() {
    if (!wood || !level) return 0;
    Random& source = random ? *random : Random::Default();
    return LaserAccuracy::Calculate(wood->GetPolygonData(), *level, Vector2(wood->GetSize()), source);
}

void WoodLaserEvaluateStep::OnTurn(float degrees) {
    if (degrees >= kDecorAngle) ApplyShadowAndDecor();
}

void WoodLaserEvaluateStep::ApplyShadowAndDecor() {
    // OnTurn comes here on every call from 90 degrees on, and OnTurnEnded once more; only the
    // first gets through.
    if (decorApplied_) return;
    decorApplied_ = true;
    if (applyShadowAndDecor) applyShadowAndDecor();
}

}  // namespace ws
