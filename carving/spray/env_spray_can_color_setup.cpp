/*
 * Pairs renderers with colours by index at start, stopping at the shorter list and passing over
 * null renderers.
 */
#include "carving/spray/env_spray_can_color_setup.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace ws {

void EnvSprayCanColorSetup::Start() {
    const size_t n = std::min(meshRenderers.size(), colors.size());
    for (size_t i = 0; i < n; ++i)
        if (meshRenderers[i]) meshRenderers[i]->propertyBlock.SetColor(shaderId_Color, colors[i]);
}

}  // namespace ws
