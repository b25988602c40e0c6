/*
 * Turns the world's renderers into sorted draw calls for each camera. Render sets the shared light
 * values and collects the draw items once, and DrawCamera then filters and sorts that one list for
 * each camera in turn. The sorted list holds pointers into items_, so items_ must not change
 * between Collect and the end of the camera's draws.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace ws {

void RenderSystem::SetSceneGlobals() {
    Graphics::SetTime(static_cast<float>(world_.time().time));
    Light* light = nullptr;
    // Only the first active light found is used. With none, the globals are still written, with a
    // black light, so that a removed light doesn't linger.
    for (Light* l : world_.FindObjectsOfType<Light>()) {
        if (l->isActiveAndEnabled()) {
            light = l;
            break;
        }
    }
    Vector3 dir = light ? light->direction() : Vector3(0, 0, 1);
    Color c = light ? light->color * light->intensity : Colors::Black;
    Graphics::SetGlobalVector("_LightDir", Vector4(dir, 0));
    Graphics::SetGlobalColor("_LightColor", Color(Vector3(c), 1));
    Graphics::SetGlobalColor("_AmbientColor", ambientLight);
}

void RenderSystem::Collect() {
    items_.clear();
    for (Renderer* r : world_.FindObjectsOfType<Renderer>())
        if (r->enabled()) r->CollectDraws(items_);
}

void RenderSystem::Render(Vector2Int drawableSize) {
    drawCount_ = 0;
    SetSceneGlobals();
    Collect();
    std::vector<Camera*> cameras = Camera::allCameras(world_);
    // With no camera nothing else would clear the back buffer, so it is blacked out before the
    // hooks draw over it.
    if (cameras.empty()) {
        Graphics::SetRenderTarget(nullptr);
        Graphics::Clear(Colors::Black);
    }
    for (Camera* camera : cameras) DrawCamera(*camera, drawableSize);
    // The last camera may have left its own texture or a partial viewport set.
    Graphics::SetRenderTarget(nullptr);
    Graphics::SetViewport({0, 0, static_cast<float>(drawableSize.x), static_cast<float>(drawableSize.y)});
    onAfterCameras(drawableSize);
}

// Collects afresh, so it doesn't depend on an earlier Render. It leaves the camera's target bound
// and doesn't raise onAfterCameras.
void RenderSystem::RenderCamera(Camera& camera, Vector2Int drawableSize) {
    drawCount_ = 0;
    SetSceneGlobals();
    Collect();
    DrawCamera(camera, drawableSize);
}

void RenderSystem::DrawCamera(Camera& camera, Vector2Int drawableSize) {
    Vector2Int size = camera.targetTexture ? camera.targetSize() : drawableSize;
    Graphics::SetRenderTarget(camera.targetTexture);
    Rect pixels = camera.PixelRectFor(size);
    // Also keeps the aspect ratio below from dividing by zero.
    if (pixels.width < 1 || pixels.height < 1) return;
    Graphics::SetViewport(pixels);
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            Graphics::Clear(camera.backgroundColor, true);
            break;
        case CameraClearFlags::DepthOnly:
            Graphics::ClearDepth();
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    Matrix4x4 view = camera.worldToCameraMatrix();
    Matrix4x4 projection = camera.ProjectionFor(pixels.width / pixels.height);
    Vector3 eye = camera.transform().position(), forward = camera.transform().forward();

    order_.clear();
    // Indexed by place in items_, not by draw order, so the comparison can find a distance from
    // the item's pointer alone.
    distances_.assign(items_.size(), 0);
    for (const RenderItem& item : items_) {
        if (!camera.Sees(item.layer)) continue;
        // Depth along the view direction, not straight-line distance: from the origin looking
        // along +z, a centre at (3, 0, 4) counts as 4, not 5.
        distances_[&item - items_.data()] = glm::dot(item.center - eye, forward);
        order_.push_back(&item);
    }
    auto distance = [&](const RenderItem* i) { return distances_[i - items_.data()]; };
    // Stable, so items that tie keep the order they were collected in.
    std::stable_sort(order_.begin(), order_.end(), [&](const RenderItem* a, const RenderItem* b) {
        bool ta = a->material->transparent(), tb = b->material->transparent();
        if (ta != tb) return tb;  // opaque first
        if (!ta) {
            if (a->material->renderQueue() != b->material->renderQueue())
                return a->material->renderQueue() < b->material->renderQueue();
            return distance(a) < distance(b);  // near first, so depth rejects what is hidden
        }
        // For transparent items the queue number plays no further part: layer 0 with order 5 draws
        // before layer 1 with order 0, whatever their distances.
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return distance(a) > distance(b);
    });
    for (const RenderItem* item : order_) {
        Graphics::DrawMesh(*item->mesh, item->objectToWorld, *item->material, -1, view, projection,
                           item->submesh, item->block);
        // Counts passes, not items: a material with two passes adds 2.
        drawCount_ += item->material->passCount();
    }
}

}  // namespace ws
