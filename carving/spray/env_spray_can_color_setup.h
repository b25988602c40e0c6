#pragma once
// Colours the decorative spray cans standing about the workshop through their renderers' own
// values, so the cans share one material.
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class MeshRenderer;

class EnvSprayCanColorSetup : public Component {
public:
    static constexpr const char* shaderId_Color = "_Color";
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<Color> colors;

protected:
    void Start() override;
};

}  // namespace ws
