/*
 * Keeps a cut polygon with its bounding box and places a trigger circle for it; the first tagged
 * cutter to enter gets the clipper handed to the callback, after which the object goes inactive.
 * Set fills in the shape but does not switch an inactive clipper on again.
 */
#include "laser/parts/narrow_angle_clipper.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {

void NarrowAngleClipper::Awake() {
    if (!circleCollider2D) circleCollider2D = GetComponent<CircleCollider2D>();
    if (!circleCollider2D) circleCollider2D = &gameObject().AddComponent<CircleCollider2D>();
    circleCollider2D->isTrigger = true;
}

void NarrowAngleClipper::Set(const std::vector<Vector2>& clipVertices, Vector2 center, float radius) {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({center.x, center.y, z});
    if (circleCollider2D) circleCollider2D->radius = radius;

    bound = {};
    // Seeded from the first corner so the box hugs the points: (2, 3) and (5, 1) give (2, 1) to
    // (5, 3).
    if (!clipVertices.empty()) {
        bound.lowerPoint = bound.upperPoint = clipVertices.front();
        for (Vector2 p : clipVertices) {
            bound.lowerPoint = glm::min(bound.lowerPoint, p);
            bound.upperPoint = glm::max(bound.upperPoint, p);
        }
    }
    vertices = ClipperExtension::ToPolygon(clipVertices, false, true);
}

bool NarrowAngleClipper::CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const {
    const float half = blockSize / 2;
    // Touching counts as overlap: a block of size 2 at 0 reaches x = 1, and a box starting there
    // still passes.
    const bool outside =
        bound.upperPoint.x < blockCenter.x - half || bound.lowerPoint.x > blockCenter.x + half ||
        bound.upperPoint.y < blockCenter.y - half || bound.lowerPoint.y > blockCenter.y + half;
    return !outside;
}

void NarrowAngleClipper::OnTriggerEnter2D(Collider2D& other) {
    // Switched off below, so a second cutter arriving in the same step finds nothing to take.
    if (other.gameObject().tag != kCutterTag || !gameObject().activeInHierarchy()) return;
    if (OnTrigger) OnTrigger(*this);
    gameObject().SetActive(false);
}

}  // namespace ws
