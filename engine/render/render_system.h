#pragma once
// Draws the world once per frame: every enabled camera in depth order into its target, opaque
// renderers front to back, then transparent ones back to front by sorting layer, sorting order and
// distance; then the hooks (the UI) over the whole screen.
#include <vector>

#include "engine/event.h"
#include "engine/render/renderer.h"
#include "engine/world.h"

namespace ws {

class Camera;

class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(World& world) : world_(world) {}

    // Needs a current GL context; `drawableSize` is the back buffer's size in pixels.
    void Render(Vector2Int drawableSize);
    // One camera into its target, as Render does for each; `drawableSize` sizes the screen.
    void RenderCamera(Camera& camera, Vector2Int drawableSize);

    Color ambientLight{0.35f, 0.35f, 0.38f, 1};
    // Raised after the cameras with the back buffer bound and its full viewport; the UI draws here.
    Event<Vector2Int> onAfterCameras;

    // Draws issued by the last Render (one per submesh and pass).
    int drawCount() const { return drawCount_; }

private:
    void SetSceneGlobals();
    void Collect();
    void DrawCamera(Camera& camera, Vector2Int drawableSize);

    World& world_;
    std::vector<RenderItem> items_;
    std::vector<const RenderItem*> order_;
    std::vector<float> distances_;
    int drawCount_ = 0;
};

}  // namespace ws
