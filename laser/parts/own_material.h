#pragma once
// A part that animates its material's values takes a copy of it first, so other renderers drawn
// with the same material keep theirs.
#include <memory>

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"

namespace ws {

// The renderer's material replaced by a copy of its own; null when it has none.
inline std::shared_ptr<Material> TakeOwnMaterial(MeshRenderer& renderer) {
    if (!renderer.material()) return nullptr;
    auto own = std::make_shared<Material>(*renderer.material());
    renderer.SetMaterial(own);
    return own;
}

// A line without a material draws with the shared sprite material: it gets a copy of that.
inline std::shared_ptr<Material> TakeOwnMaterial(LineRenderer& renderer) {
    renderer.material = renderer.material ? std::make_shared<Material>(*renderer.material)
                                          : std::make_shared<Material>("sprite");
    return renderer.material;
}

}  // namespace ws
