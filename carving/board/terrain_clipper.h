#pragma once
// The cutter's clip shape on a board: a capsule from the last point to this one, or a circle.
// The tool builds the shape once and hands it to the board and to every piece lying on it.
#include "carving/board/capsule_clip_shape.h"
#include "engine/component.h"

namespace ws {

class TerrainClipper : public Component, public IClip {
public:
    float diameter = 1.2f;
    float radius = 0.6f;  // diameter / 2 from Awake on
    int segmentCount = 10;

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
