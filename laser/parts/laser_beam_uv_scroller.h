#pragma once
// Slides its renderer's main texture at a steady rate, for beams drawn with plain shaders.
#include <memory>

#include "engine/component.h"

namespace ws {

class Material;

class LaserBeamUVScroller : public Component {
public:
    float ScrollX = 0.5f;  // texture widths per second
    float ScrollY = 0.5f;

    const std::shared_ptr<Material>& material() const { return material_; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace ws
