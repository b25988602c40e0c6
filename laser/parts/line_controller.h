#pragma once
// A line that fills in as something progresses: its shader hides the part of the strip beyond
// "_Progress", which runs the other way to the percent (1 hidden, 0 all shown).
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class LineRenderer;
class Material;

class LineController : public Component {
public:
    static constexpr const char* kLinePercentProperty = "_Progress";

    // This object's line unless set before the part wakes, and its own copy of the line's material.
    LineRenderer* lineRenderer = nullptr;
    std::shared_ptr<Material> lineMaterial;

    // `percent` is held to [0, 1].
    void SetPercent(float percent);
    void SetPositions(std::vector<Vector3> positions);

protected:
    void Awake() override;
};

}  // namespace ws
