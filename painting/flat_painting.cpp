/*
 * Moves a pen after the first touch and stamps its track into an offscreen mask that the sprite's
 * property block shows. Start creates the mesh and the cleared mask; each Update eases the pen,
 * BuildDabs turns the stretch just covered into quads, and Draw adds them to the mask. The mask is
 * cleared only in Start, so the strokes pile up. The touch handler only moves the target, and the
 * drawing follows the pen's eased position.
 */
#include "painting/flat_painting.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/world.h"
#include "painting/paint_dots.h"

namespace ws {

void FlatPainting::Start() {
    mesh_ = std::make_shared<Mesh>();
    // A material set beforehand is kept, but its colour is still made white.
    if (!drawScreenSpaceMaterial) drawScreenSpaceMaterial = std::make_shared<Material>("paint_dot");
    drawScreenSpaceMaterial->SetColor(Colors::White);
    renderTexture_ = RenderTexture::Create(kMaskSize, kMaskSize, 16);
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    // The new mask must begin fully transparent; the caller's target and viewport come back right
    // after.
    Graphics::SetRenderTarget(renderTexture_);
    Graphics::Clear(Colors::Clear, true);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
    if (spriteRenderer) spriteRenderer->propertyBlock.SetTexture("_MaskTex", renderTexture_);
    if (pen) pencilCurrentPosition_ = pencilTargetPosition_ = pencilPreviousPosition_ = pen->localPosition();
}

void FlatPainting::OnDestroy() {
    mesh_.reset();
    if (spriteRenderer) spriteRenderer->propertyBlock.SetTexture("_MaskTex", nullptr);
    renderTexture_.reset();
}

Vector3 FlatPainting::TouchPoint(const Touch& touch) const {
    // The third component is the distance from the camera. At local z = -10 it is 10, which
    // reaches the plane z = 0 when the camera faces along +z.
    return camera->ScreenToWorldPoint(Vector3(touch.position, -camera->transform().localPosition().z));
}

void FlatPainting::Update() {
    const Input& input = world().input();
    if (camera && pen && input.touchCount() > 0) {
        const Touch& touch = input.GetTouch(0);
        const Vector3 hit = TouchPoint(touch);
        if (touch.phase == TouchPhase::Began) {
            previousTouchWorldPosition_ = hit;
            canPaint_ = true;
            // The gap between pen and finger is held for the whole drag, so the pen doesn't jump
            // under the finger. With the pen at x = 3 and the finger at 1 the offset is 2, and
            // moving the finger to 4 aims the pen at 6.
            pencilTouchOffset_ = pencilCurrentPosition_ - hit;
            pencilTargetPosition_ = pencilCurrentPosition_ = pencilPreviousPosition_ = pen->localPosition();
        } else {
            pencilTargetPosition_ = hit + pencilTouchOffset_;
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) canPaint_ = false;
        }
    }
    // On the frame the touch ends this returns before the easing, so the pen halts where it is
    // instead of gliding on to the target.
    if (!canPaint_ || !pen) return;
    const float dt = world().time().deltaTime;
    // Covers a share of the remaining distance: 20 * 0.016 = 0.32 at a 16 ms frame. The clamp
    // stops a frame longer than 50 ms from overshooting the target.
    pencilCurrentPosition_ += (pencilTargetPosition_ - pencilCurrentPosition_) * std::clamp(kFollow * dt, 0.0f, 1.0f);
    pen->SetLocalPosition(pencilCurrentPosition_);
    if (BuildDabs(Vector2(pencilPreviousPosition_), Vector2(pencilCurrentPosition_)) > 0) Draw();
    pencilPreviousPosition_ = pencilCurrentPosition_;
}

int FlatPainting::BuildDabs(Vector2 from, Vector2 to) {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    std::vector<PaintDot> dabs;
    const float step = spacing * radius / 1.5f;
    const float length = glm::length(to - from);
    if (length > 0 && step > 0) {
        // With radius 1 and spacing 0.2 the step is about 0.133, so a length of 1 gives 7 + 1 = 8
        // dabs, 0.125 apart. The last sits at 0.875, because the end point is the start of the
        // next stretch.
        const int n = static_cast<int>(length / step) + 1;
        for (int i = 0; i < n; ++i) {
            const Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n));
            dabs.push_back({p.x, p.y, radius, 0});
        }
    }
    // Runs for an empty list too, which empties the mesh instead of leaving the previous dabs in
    // it.
    PaintDots::BuildQuads(dabs, *mesh_);
    return static_cast<int>(dabs.size());
}

void FlatPainting::Draw() {
    if (!spriteRenderer || !renderTexture_) return;
    const Transform& sprite = spriteRenderer->transform();
    Vector3 lo(1e30f), hi(-1e30f);
    for (const Vector3& p : spriteRenderer->mesh().positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Half the sprite's size in its own units, kept above zero because it is divided by below.
    const Vector3 extents = glm::max((hi - lo) * 0.5f, Vector3(1e-6f));
    // The x scale serves both axes, so the sprite must be scaled evenly. A mesh 4 wide at scale 2
    // has a factor of 1 / (2 * 2) = 0.25, which takes a point 4 units from the centre to 1.
    const float s = sprite.localScale().x;
    const float alpha = -sprite.localEulerAngles().z * kDeg2Rad;
    // GL's textures run bottom-up like the sprite's texture coordinates, so y is not flipped.
    drawScreenSpaceMaterial->SetVector("_TS", Vector4(-sprite.localPosition().x, -sprite.localPosition().y,
                                                      1 / (extents.x * s), 1 / (extents.y * s)));
    drawScreenSpaceMaterial->SetVector("_R", Vector4(std::sin(alpha), std::cos(alpha), 0, 0));
    drawScreenSpaceMaterial->SetColor(Colors::White);
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(renderTexture_);
    const Matrix4x4 identity(1);
    // With identity matrices the quads keep their world coordinates, and placing them on the mask
    // is left to _TS and _R.
    Graphics::DrawMesh(*mesh_, identity, *drawScreenSpaceMaterial, 0, identity, identity);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
}

}  // namespace ws
