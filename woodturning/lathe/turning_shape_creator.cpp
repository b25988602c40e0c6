/*
 * Shapes a 2D polygon collider into a half circle over a flat base. Each frame the outline is
 * computed afresh and compared with the last one handed over, so an unchanged shape costs no
 * collider rebuild.
 */
#include "woodturning/lathe/turning_shape_creator.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/physics/path_colliders2d.h"

namespace ws {

std::vector<Vector2> TurningShapeCreator::NosePoints(Vector2 offset, int segment, float width, float height) {
    if (segment < 0) segment = 0;
    // Whole-number division: 8 segments step by 22 degrees, which puts the last arc point at 176.
    const int step = segment == 0 ? 0 : 180 / segment;
    const float half = width * 0.5f;
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(segment) + 3);
    for (int i = 0; i <= segment; ++i) {
        float angle = static_cast<float>(step * i) * kDeg2Rad;
        points.push_back({offset.x + half * std::cos(angle), offset.y + height + half * std::sin(angle)});
    }
    points.push_back({-half, 0});
    points.push_back({half, 0});
    return points;
}

void TurningShapeCreator::Update() {
    PolygonCollider2D* collider = GetComponent<PolygonCollider2D>();
    if (!collider) return;
    std::vector<Vector2> points = NosePoints(offset, segment, width, height);
    // last_ starts empty while the outline has at least three points, so the first comparison
    // always differs and fills the collider.
    if (points == last_) return;
    last_ = points;
    collider->SetPoints(std::move(points));
}

}  // namespace ws
