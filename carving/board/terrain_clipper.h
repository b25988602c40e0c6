#pragma once
// The cutter's clip shape on a board: a capsule from the last point to this one, or a circle.
// Tools that cut several boards build the shape once and hand it to each.
#include "carving/board/capsule_clip_shape.h"
#include "engine/component.h"

namespace ws {

class DestructibleTerrain;

class TerrainClipper : public Component, public IClip {
public:
    DestructibleTerrain* terrain = nullptr;
    float diameter = 1.2f;
    float radius = 0.6f;  // diameter / 2 from Awake on
    int segmentCount = 10;

    // Difference with `terrain`; true when its blocks changed.
    bool Clip(Vector2 begin, Vector2 end);
    bool Clip(Vector2 center);
    void BuildVertices(Vector2 begin, Vector2 end);
    void BuildVertices(Vector2 center);

    ClipBounds GetBounds() const override { return shape_.GetBounds(); }
    const ClipperLib::Path& GetVertices() override { return shape_.GetVertices(); }
    bool CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const override {
        return shape_.CheckBlockOverlapping(blockCenter, blockSize);
    }
    const CapsuleClipShape& shape() const { return shape_; }

protected:
    void Awake() override;

private:
    void SyncShape();
    CapsuleClipShape shape_;
};

}  // namespace ws
