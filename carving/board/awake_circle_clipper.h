#pragma once
// A scene piece that punches one round hole in a board where it stands, when it starts.
#include "carving/board/capsule_clip_shape.h"
#include "engine/component.h"

namespace ws {

class DestructibleTerrain;

class AwakeCircleClipper : public Component, public IClip {
public:
    DestructibleTerrain* terrain = nullptr;
    float diameter = 1.2f;
    float radius = 0.6f;  // diameter / 2 from Awake on
    int segmentCount = 10;
    Vector2 clipPosition{0};

    ClipBounds GetBounds() const override;
    const ClipperLib::Path& GetVertices() override;
    bool CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    CircleClipShape Shape() const;
    CircleClipShape shape_;
};

}  // namespace ws
