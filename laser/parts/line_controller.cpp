/*
 * Works on a private copy of the line's material, taken once on waking; before that, percent
 * changes are dropped.
 */
#include "laser/parts/line_controller.h"

#include <algorithm>

#include "engine/game_object.h"
#include "laser/parts/own_material.h"

namespace ws {

void LineController::Awake() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (lineRenderer) lineMaterial = TakeOwnMaterial(*lineRenderer);
    SetPercent(0);
}

void LineController::SetPercent(float percent) {
    // A percent of 0.25 is written as 0.75; 1.5 is held to 1 and written as 0.
    if (lineMaterial) lineMaterial->SetFloat(kLinePercentProperty, 1 - std::clamp(percent, 0.0f, 1.0f));
}

void LineController::SetPositions(std::vector<Vector3> positions) {
    if (lineRenderer) lineRenderer->SetPositions(std::move(positions));
}

}  // namespace ws
