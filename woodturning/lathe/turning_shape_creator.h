#pragma once
// Keeps a 2D polygon collider in a round-nosed shape: a half circle on top of a base, as the
// chisel's tip.
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class TurningShapeCreator : public Component {
public:
    Vector2 offset{0};
    int segment = 8;
    float width = 1;
    float height = 1;

    // segment + 3 points: the nose arc from angle 0 to 180 in whole-degree steps of
    // 180 / segment, then the two base corners.
    static std::vector<Vector2> NosePoints(Vector2 offset, int segment, float width, float height);

protected:
    // Every frame, as the values may be tuned while playing; the collider is rebuilt only when
    // the shape really changed.
    void Update() override;

private:
    std::vector<Vector2> last_;
};

}  // namespace ws
