/*
 * Applies the chosen table and lathe items to the materials of renderers assigned elsewhere,
 * skipping those that are null or have no material.
 */
#include "woodturning/level/skin_controllers.h"

#include "core/catalogue/item_data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ws {

void TableSkinController::SetSkin(const ItemDataTable& item) {
    if (!tableRenderer || !tableRenderer->material()) return;
    Material& material = *tableRenderer->material();
    material.SetMainTexture(item.texture.Get());
    // Item scale multiplies the table's own tiling: scale 2 on a tiling of 2.5 gives 5 repeats.
    material.SetTextureScale("_MainTex", item.scale * tiling);
    material.SetTextureOffset("_MainTex", item.offset);
}

void LatheSkinController::SetSkin(const ItemDataLathe& item) {
    for (MeshRenderer* r : bodyRenderers)
        if (r && r->material()) r->material()->SetColor(item.bodyColor);
    for (MeshRenderer* r : metalRenderers)
        if (r && r->material()) r->material()->SetColor(item.metalColor);
}

}  // namespace ws
