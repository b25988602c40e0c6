/*
 * Cuts a capsule or circle out of the linked board: the outline is built first, then this object
 * passes itself as the clip. Radius and segment count are copied in at each build, so changes
 * count from the next one.
 */
#include "carving/board/terrain_clipper.h"

#include "carving/board/destructible_terrain.h"

namespace ws {

void TerrainClipper::Awake() {
    radius = diameter / 2;
}

void TerrainClipper::SyncShape() {
    shape_.radius = radius;
    shape_.segmentCount = segmentCount;
}

bool TerrainClipper::Clip(Vector2 begin, Vector2 end) {
    BuildVertices(begin, end);
    // Without a terrain the shape is still built and the answer is false.
    return terrain && terrain->ExecuteClip(*this, ClipType::Difference);
}

bool TerrainClipper::Clip(Vector2 center) {
    BuildVertices(center);
    return terrain && terrain->ExecuteClip(*this, ClipType::Difference);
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
