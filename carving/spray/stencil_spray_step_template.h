#pragma once
// What every stencil spray step is built with, under the step's own object: the board's paint
// frame, the layer materials, the stencil paper, where it slides in from and its two sounds. Each
// mode adds its own screen and tools.
#include <memory>

#include "carving/spray/stencil_layers.h"
#include "engine/audio/audio_clip.h"
#include "engine/world.h"

namespace ws {

class CameraPivot;
class Material;
class StencilSprayStep;

struct StencilPaperSounds {
    AudioClipPtr stick, peel;
};

// `woodSurfaceMaterial` is the board's face, which shows the paint. The layer materials come back
// for the mode to take the colour layer's from, if it paints the colours on that way.
StencilLayerMaterials MakeStencilSprayParts(World& world, StencilSprayStep& step,
                                            std::shared_ptr<Material> woodSurfaceMaterial, CameraPivot* cameraPivot,
                                            const StencilPaperSounds& sounds);

}  // namespace ws
