#include "engine/render/camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"
#include "engine/world.h"

namespace ws {

Vector2Int Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    Vector2 s = world().input().screenSize;
    return {static_cast<int>(s.x), static_cast<int>(s.y)};
}

Rect Camera::PixelRectFor(Vector2Int target) const {
    // The normalised rect is clipped to the target, as a viewport can't leave it.
    Vector2 lo = glm::clamp(rect.min(), Vector2(0), Vector2(1));
    Vector2 hi = glm::clamp(rect.max(), Vector2(0), Vector2(1));
    Vector2 size(target);
    return Rect::MinMax(lo * size, hi * size);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale would stretch the view, so the camera's matrix takes only position and rotation.
    const Transform& t = transform();
    return glm::translate(Matrix4x4(1), t.position()) * glm::mat4_cast(t.rotation());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

Matrix4x4 Camera::ProjectionFor(float a) const {
    float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-4f);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * a;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, a, std::max(n, 1e-5f), f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = projectionMatrix() * view;
    // Points behind a perspective camera come out mirrored, as projection does; z tells them apart.
    float w = std::abs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    Vector2 ndc = Vector2(clip) / w;
    return {ndc * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Unproject the point at the near and far planes, then walk the line to the asked depth; this
    // holds for both projections, as view depth is linear along the line in camera space.
    Matrix4x4 inverseProjection = glm::inverse(projectionMatrix());
    Vector2 ndc = Vector2(viewport) * 2.0f - 1.0f;
    Vector4 a = inverseProjection * Vector4(ndc, -1, 1), b = inverseProjection * Vector4(ndc, 1, 1);
    Vector3 nearPoint = Vector3(a) / a.w, farPoint = Vector3(b) / b.w;
    float span = farPoint.z - nearPoint.z;
    float t = std::abs(span) > 1e-20f ? (viewport.z - nearPoint.z) / span : 0.0f;
    Vector3 view = nearPoint + (farPoint - nearPoint) * t;
    return Vector3(cameraToWorldMatrix() * Vector4(view, 1));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    Vector3 from = ViewportToWorldPoint(Vector3(viewport, nearClipPlane));
    Vector3 to = ViewportToWorldPoint(Vector3(viewport, nearClipPlane + 1));
    Vector3 d = to - from;
    float len = glm::length(d);
    return {from, len > 0 ? d / len : transform().forward()};
}

std::vector<Camera*> Camera::allCameras(World& world) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Vector3 Light::direction() const {
    return transform().forward();
}

}  // namespace ws
