#pragma once
// A square grid of sample points that a tool erases as it passes; the surface counts as done
// once every point is gone (the sander's coverage check).
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class ClipPointCollection : public Component {
public:
    // Template values: points per side, the first point and the spacing, in local space.
    int resolution = 10;
    Vector2 offset{0};
    float padding = 0;

    // Column i, row j sits at index i + resolution·j.
    std::vector<Vector2> points;
    std::vector<bool> clipBuffers;  // true: erased
    int count = 0;
    int clipCount = 0;

    // Lays the grid out afresh with nothing erased.
    void Spawn();
    // Erases the points strictly closer than `radius` to `point`, or to the segment.
    void Clip(Vector2 point, float radius);
    void Clip(Vector2 startPoint, Vector2 endPoint, float radius);
    bool IsClear() const { return count == clipCount; }

private:
    template <class DistanceSqr>
    void EraseWhere(float radius, DistanceSqr distanceSqr);
};

}  // namespace ws
