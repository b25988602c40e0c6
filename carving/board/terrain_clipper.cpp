/*
 * Copies radius and segmentCount into the capsule shape before building either outline, so a
 * change to those fields shows at the next BuildVertices.
 */
#include "carving/board/terrain_clipper.h"

namespace ws {

void TerrainClipper::Awake() {
    radius = diameter / 2;
}

void TerrainClipper::SyncShape() {
    shape_.radius = radius;
    shape_.segmentCount = segmentCount;
}

void TerrainClipper::BuildVertices(Vector2 begin, Vector2 end) {
    SyncShape();
    shape_.BuildVertices(begin, end);
}

void TerrainClipper::BuildVertices(Vector2 center) {
    SyncShape();
    shape_.BuildVertices(center);
}

}  // namespace ws
