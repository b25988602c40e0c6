#pragma once
// A cut waiting at a narrow corner of an outline: a polygon to take out of the board and a trigger
// circle that hands it over, once, when the cutting point arrives.
#include <functional>
#include <vector>

#include "carving/board/clip_shape.h"
#include "engine/component.h"
#include "engine/physics/physics_types2d.h"

namespace ws {

class CircleCollider2D;

class NarrowAngleClipper : public Component, public IClip, public TriggerListener2D {
public:
    // Only the cutting point sets this clipper off.
    static constexpr const char* kCutterTag = "Clipper";

    // This object's trigger circle unless set before the part wakes.
    CircleCollider2D* circleCollider2D = nullptr;
    ClipperLib::Path vertices;
    // Told when the cutting point arrives; the clipper then switches itself off.
    std::function<void(IClip&)> OnTrigger;
    ClipBounds bound;

    // The polygon (board space, any winding; stored reversed) and the circle that waits for the
    // cutting point, centred on `center` in this object's parent space.
    void Set(const std::vector<Vector2>& clipVertices, Vector2 center, float radius);

    ClipBounds GetBounds() const override { return bound; }
    const ClipperLib::Path& GetVertices() override { return vertices; }
    // False only when the polygon's box lies wholly outside the block.
    bool CheckBlockOverlapping(Vector2 blockCenter, float blockSize) const override;

    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    void Awake() override;
};

}  // namespace ws
