/*
 * Cuts one circle out of the terrain at this object's position when it starts, passing itself as
 * the clip shape; the shape queries build that circle afresh from the current clipPosition, radius
 * and segmentCount.
 */
#include "carving/board/awake_circle_clipper.h"

#include "carving/board/destructible_terrain.h"

namespace ws {

void AwakeCircleClipper::Awake() {
    radius = diameter / 2;
}

void AwakeCircleClipper::Start() {
    if (!terrain) return;
    Vector3 p = transform().position();
    clipPosition = Vector2(p.x, p.y) - terrain->GetPositionOffset();
    const BoardClipResult cut = terrain->ExecuteClip(*this, ClipType::Difference);
    terrain->SyncColliders();
    // Nothing cuts a piece this hole frees any further: it lies where it fell.
    terrain->SpawnPieces(cut);
}

CircleClipShape AwakeCircleClipper::Shape() const {
    CircleClipShape shape;
    shape.center = clipPosition;
    shape.radius = radius;
    shape.segmentCount = segmentCount;
    return shape;
}

ClipBounds AwakeCircleClipper::GetBounds() const {
    return Shape().GetBounds();
}

const ClipperLib::Path& AwakeCircleClipper::GetVertices() {
    // The path goes out by reference, so the circle it comes from is kept in a member; a local one
    // would be gone on return.
    shape_ = Shape();
    return shape_.GetVertices();
}

bool AwakeCircleClipper::CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const {
    return Shape().CheckBlockOverlapping(blockCenter, blockSize);
}

}  // namespace ws
