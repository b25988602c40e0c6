#pragma once
// A view into the world. The camera looks along its transform's +z with +y up, in the game's
// left-handed world; screen points are pixels from the lower-left of its target (the render texture,
// or the screen, whose size the app keeps in Input::screenSize), viewport points run 0..1 over the
// camera's rect, and the z of either is the distance in front of the camera along its forward.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/render/render_texture.h"

namespace ws {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras draw in ascending depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.12f, 0.12f, 0.14f, 1};
    std::shared_ptr<RenderTexture> targetTexture;  // null draws to the screen
    Rect rect{0, 0, 1, 1};                         // normalised part of the target
    uint32_t cullingMask = ~0u;                    // bit n set draws GameObjects of layer n

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Vector2Int targetSize() const;
    // The rect in pixels of the target.
    Rect pixelRect() const { return PixelRectFor(targetSize()); }
    Rect PixelRectFor(Vector2Int target) const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const { return ProjectionFor(aspect()); }
    Matrix4x4 ProjectionFor(float aspect) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point, normalised.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const {
        return ViewportPointToRay(Vector2(ScreenToViewportPoint(Vector3(screen, 0))));
    }

    // The enabled camera tagged "MainCamera", else the first enabled one; null if none.
    static Camera* main(World& world);
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras(World& world);
};

// The scene's one directional light; it shines along its transform's forward.
class Light : public Component {
public:
    Color color = Colors::White;
    float intensity = 1;
    Vector3 direction() const;
};

}  // namespace ws
