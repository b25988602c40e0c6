/*
 * Draws one frame in a fixed order, the render system first and the UI list over it, emptying that
 * list before each rebuild.
 */
#include "engine/app/frame_renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/ui_pass.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ws {

void FrameRenderer::Draw(World& world, Vector2Int drawableSize) {
    world.Get<RenderSystem>().Render(drawableSize);
    ui_.Clear();
    world.Get<UISystem>().BuildDrawList(ui_);
    Graphics::SetRenderTarget(nullptr);
    DrawUIList(ui_, drawableSize);
}

}  // namespace ws
