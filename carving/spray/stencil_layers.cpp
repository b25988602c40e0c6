/*
 * Lays colour, shadow and decoration layers into the board's paint by blitting through a material,
 * and clears targets. The caller owns the textures and materials and decides the order: a copy of
 * the paint has to be kept before the first shadow, since ApplyShadow draws from it.
 */
#include "carving/spray/stencil_layers.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace ws {

StencilLayerMaterials MakeStencilLayerMaterials() {
    return {std::make_shared<Material>("stencil_full"), std::make_shared<Material>("stencil_shadow"),
            std::make_shared<Material>("stencil_decor")};
}

namespace StencilLayers {

void ApplyColor(const std::shared_ptr<RenderTexture>& paint, const std::shared_ptr<Texture>& mask, Color color,
                Material& full) {
    // Set before the blit, which draws with the values the material holds at that moment.
    full.SetColor("_Color", color);
    Graphics::Blit(mask, paint, &full);
}

void ApplyShadow(const std::shared_ptr<RenderTexture>& paint, const std::shared_ptr<RenderTexture>& unshadowed,
                 const std::shared_ptr<Texture>& shade, float strength, Material& shadow) {
    shadow.SetFloat("_Strength", strength);
    shadow.SetTexture("_ShadowTex", shade);
    // Reads the kept copy and not the paint, so a shadow is not darkened again by the one before
    // it.
    Graphics::Blit(unshadowed, paint, &shadow);
}

void ApplyDecor(const std::shared_ptr<RenderTexture>& paint, const std::shared_ptr<Texture>& decor, Material& material) {
    Graphics::Blit(decor, paint, &material);
}

void Clear(const std::shared_ptr<RenderTexture>& rt, Color color) {
    if (!rt) return;
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(rt);
    Graphics::Clear(color, false);
    Graphics::SetRenderTarget(previous);
    // Restored after the target, so the caller's viewport stands whatever binding a target does to
    // it.
    Graphics::SetViewport(previousViewport);
}

}  // namespace StencilLayers
}  // namespace ws
