#pragma once
// Counts the 2D colliders touching a tool's trigger circle.
#include "engine/component.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_types2d.h"

namespace ws {

class Collider2DTrigger : public Component, public TriggerListener2D {
public:
    // Enter +1, exit −1, as the physics reports them.
    int triggerCount = 0;

    // Colliders overlapping this object's trigger circle right now, asked of the physics. A cut
    // re-creates the board's colliders within the frame, which sends exits and, a step later,
    // enters again: the count above reads 0 in between, this does not.
    int TouchingCount(LayerMask mask = kAllLayers) const;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace ws
