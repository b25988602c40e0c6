/*
 * Stores the order, then gives it and the layer name to each renderer listed, passing over null
 * entries.
 */
#include "carving/evaluate/set_renderer_order.h"

#include "engine/render/renderer.h"

namespace ws {

void SetRendererOrder::SetOrder(int newOrder) {
    order = newOrder;
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(layerName);
        renderer->sortingOrder = order;
    }
}

}  // namespace ws
