#pragma once
// The board's paint under the stencil, built on the GPU by whole-texture draws: colour layers
// (a mask tinted with its colour, laid over the layers before it), shadow layers (the colours as
// they were before any shadow, darkened by a shade at a strength) and decorations laid on top.
// The paint is premultiplied (see board_wood.shader).
#include <memory>

#include "engine/math/math.h"

namespace ws {

class Material;
class RenderTexture;
class Texture;

struct StencilLayerMaterials {
    std::shared_ptr<Material> full, shadow, decor;
};

// The shaders of the contract: "_MainTex" and "_Color" on the first, "_MainTex", "_ShadowTex" and
// "_Strength" on the second, "_MainTex" on the third.
StencilLayerMaterials MakeStencilLayerMaterials();

namespace StencilLayers {

// Each shadow layer shades this much more than the one before.
constexpr float kShadowStrengthStep = 0.18f;

void ApplyColor(const std::shared_ptr<RenderTexture>& paint, const std::shared_ptr<Texture>& mask, Color color,
                Material& full);
// `unshadowed` holds the paint as it was before the first shadow.
void ApplyShadow(const std::shared_ptr<RenderTexture>& paint, const std::shared_ptr<RenderTexture>& unshadowed,
                 const std::shared_ptr<Texture>& shade, float strength, Material& shadow);
void ApplyDecor(const std::shared_ptr<RenderTexture>& paint, const std::shared_ptr<Texture>& decor, Material& material);
// Makes `rt` the target, clears its colour (not depth) and puts the previous target back.
void Clear(const std::shared_ptr<RenderTexture>& rt, Color color);

}  // namespace StencilLayers
}  // namespace ws
