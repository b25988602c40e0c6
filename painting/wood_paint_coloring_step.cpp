/*
 * Lets the player paint a board's areas one at a time with a brush that trails the finger.
 * StartLevel builds the areas, Begin brings out the brush and the colour strip, and OnUpdate reads
 * the touch, moves the brush, lays dots and redraws the current area. The bridge texture keeps the
 * settled dots, and the area's own texture is made again as the bridge plus the growing ones. The
 * areas share one bridge, so it is emptied when the next area begins. Initialize has to run first,
 * since it makes the meshes that drawing uses without a check.
 */
#include "painting/wood_paint_coloring_step.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/world.h"
#include "geometry/camera/touch_utility.h"
#include "painting/color_paint_ui_view.h"
#include "painting/color_polygon.h"

namespace ws {

namespace {

// Where the ray meets the horizontal plane through the world's origin; a ray along the plane
// gives its own origin.
Vector3 HitPaintPlane(const Ray& ray) {
    if (std::abs(ray.direction.y) < 1e-6f) return ray.origin;
    // The ray is followed until its height is used up: from y = 30 with a direction y of -1 that
    // is -30 / -1 = 30 units.
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

void ClearToTransparent(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(texture);
    Graphics::Clear(Colors::Clear, false);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
}

}  // namespace

void WoodPaintColoringStep::Initialize() {
    if (colorPaintView) {
        colorPaintView->OnClear = [this] { ClearTexture(); };
        colorPaintView->OnNext = [this] { NextStep(); };
        colorPaintView->OnSelectColor = [this](Color color) { OnSelectColor(color); };
    }
    mesh_ = std::make_shared<Mesh>();
    dynamicMesh_ = std::make_shared<Mesh>();
    if (dynamicMeshFilter) dynamicMeshFilter->mesh = dynamicMesh_;
    if (colorPainter) colorPainterTransform_ = &colorPainter->transform();
    if (!drawScreenSpaceMaterial) drawScreenSpaceMaterial = std::make_shared<Material>("paint_dot");
    bridgeRenderTexture_ = RenderTexture::GetTemporary(kBridgeSize, kBridgeSize);
    ClearToTransparent(bridgeRenderTexture_);
}

void WoodPaintColoringStep::StartLevel() {
    isCompleted = false;
    polygonIndex = 0;
    if (!bridgeRenderTexture_) bridgeRenderTexture_ = RenderTexture::GetTemporary(kBridgeSize, kBridgeSize);
    // A texture from the pool may still hold another board's paint.
    ClearToTransparent(bridgeRenderTexture_);
    spreadPaintDots_.clear();
    // Areas are appended, so a restart needs ClearLevel first, or the old ones would stay at the
    // front of the list.
    if (level && colorPolygonSample) {
        for (const ColoringAreaProperty& property : level->coloringAreaProperties) {
            if (property.paths.empty()) continue;
            GameObject& go = colorPolygonSample(&transform());
            go.SetName("Area " + (property.name.empty() ? std::to_string(colorPolygons.size()) : property.name));
            go.SetActive(true);
            auto* area = go.GetComponent<ColorPolygon>();
            if (!area) continue;
            // Later areas lie over earlier ones where they overlap (a flower's centre on its petals).
            area->sortingOrder += static_cast<int>(colorPolygons.size());
            area->Create(property.paths, level->offset, level->scale);
            colorPolygons.push_back(area);
        }
    }
    if (!colorPolygons.empty()) {
        if (auto* renderer = colorPolygons.front()->gameObject().GetComponent<MeshRenderer>())
            if (renderer->material()) renderer->material()->SetTexture("_TempTex", bridgeRenderTexture_);
        if (img1) img1->texture = colorPolygons.front()->renderTexture;
    }
    if (img2) img2->texture = bridgeRenderTexture_;
    ShowCurrentArea();
}

void WoodPaintColoringStep::Begin() {
    // A board with nothing to paint has nothing to wait for.
    if (colorPolygons.empty()) {
        End();
        return;
    }
    if (colorPaintView) colorPaintView->Show();
    if (colorPainter) {
        colorPainter->SetActive(true);
        pencilCurrentPosition_ = pencilTargetPosition_ = pencilPreviousPosition_ =
            colorPainterTransform_->localPosition();
        SetPainterTransformation(pencilCurrentPosition_);
    }
}

void WoodPaintColoringStep::End() {
    canPaint_ = false;
    touchFinger_ = -1;
    if (colorPaintView && colorPaintView->IsShowing()) colorPaintView->Hide();
    if (colorPainter) colorPainter->SetActive(false);
    for (ColorPolygon* area : colorPolygons)
        if (auto* renderer = area->gameObject().GetComponent<MeshRenderer>())
            renderer->propertyBlock.SetFloat("_Highlight", 0);
    isCompleted = true;
}

void WoodPaintColoringStep::ClearLevel() {
    mesh_ = std::make_shared<Mesh>();
    dynamicMesh_ = std::make_shared<Mesh>();
    if (dynamicMeshFilter) dynamicMeshFilter->mesh = dynamicMesh_;
    spreadPaintDots_ = {};
    staticPaintDots_ = {};
    for (ColorPolygon* area : colorPolygons) area->Release();
    colorPolygons.clear();
    if (bridgeRenderTexture_) RenderTexture::ReleaseTemporary(bridgeRenderTexture_);
    // Set to null so that a second ClearLevel does not return it twice and StartLevel knows to
    // fetch another.
    bridgeRenderTexture_ = nullptr;
    if (img1) img1->texture = nullptr;
    if (img2) img2->texture = nullptr;
}

ColorPolygon* WoodPaintColoringStep::currentArea() const {
    if (polygonIndex < 0 || polygonIndex >= static_cast<int>(colorPolygons.size())) return nullptr;
    return colorPolygons[static_cast<size_t>(polygonIndex)];
}

void WoodPaintColoringStep::ClearTexture() {
    ColorPolygon* area = currentArea();
    if (!area) return;
    ColorPolygon::ClearRenderTexutre(area->renderTexture, Colors::Clear);
    // The settled paint and the growing dots are this area's too; left, they would come back.
    ClearToTransparent(bridgeRenderTexture_);
    spreadPaintDots_.clear();
    // No dots are left to ask for a redraw, so the flag makes the next update copy the emptied
    // bridge into the area.
    areaDrawn_ = true;
}

void WoodPaintColoringStep::NextStep() {
    // The size becomes an int before 1 is taken off: with no areas that gives -1 and the step
    // ends, where an unsigned size would wrap round. With three areas, index 1 moves on and index
    // 2 ends.
    if (polygonIndex >= static_cast<int>(colorPolygons.size()) - 1) {
        End();
        return;
    }
    // The dots still growing stay in the area as last drawn; the next area starts clean.
    spreadPaintDots_.clear();
    ClearToTransparent(bridgeRenderTexture_);
    ++polygonIndex;
    areaDrawn_ = true;
    ShowCurrentArea();
}

// One material colours all the dots, so those still growing would change colour in the middle of a
// stroke; starting the area over keeps it to a single paint.
void WoodPaintColoringStep::OnSelectColor(Color color) {
    ClearTexture();
    const float alpha = drawScreenSpaceMaterial->color().a;
    drawScreenSpaceMaterial->SetColor(Color(color.r, color.g, color.b, alpha));
    if (colorPainterTipMaterial) colorPainterTipMaterial->SetColor(Color(color.r, color.g, color.b, 1));
}

// The highlight goes into each renderer's own property block because the areas may share one
// material, where a single value would light them all.
void WoodPaintColoringStep::ShowCurrentArea() {
    for (size_t i = 0; i < colorPolygons.size(); ++i)
        if (auto* renderer = colorPolygons[i]->gameObject().GetComponent<MeshRenderer>())
            renderer->propertyBlock.SetFloat("_Highlight", static_cast<int>(i) == polygonIndex ? 1.0f : 0.0f);
}

void WoodPaintColoringStep::OnUpdate(float dt) {
    ReadTouch();
    if (canPaint_) {
        // The brush covers a share of the distance left: a frame of 0.016 s closes 20 * 0.016 =
        // 0.32 of it. From 0.05 s on the clamp holds the share at 1, so a slow frame lands on the
        // target and not beyond it.
        pencilCurrentPosition_ += (pencilTargetPosition_ - pencilCurrentPosition_) * std::clamp(kFollow * dt, 0.0f, 1.0f);
        SetPainterTransformation(pencilCurrentPosition_);
        // The previous position moves only when a segment is laid, so slow travel adds up: two
        // steps of 0.015 in a line lay nothing at first and then one segment of 0.03.
        if (glm::length(pencilCurrentPosition_ - pencilPreviousPosition_) > kDotStep) {
            AppendPaintDot(pencilPreviousPosition_, pencilCurrentPosition_);
            pencilPreviousPosition_ = pencilCurrentPosition_;
        }
    }
    ConstructSpreadDotsMesh(kSpreadSpeed, dt);
}

void WoodPaintColoringStep::ReadTouch() {
    const Input& input = world().input();
    if (input.touchCount() == 0) {
        // The finger went without an end (the input was reset): the stroke ends with it.
        if (touchFinger_ >= 0) canPaint_ = false, touchFinger_ = -1;
        return;
    }
    OnTouch(input.GetTouch(0));
}

void WoodPaintColoringStep::OnTouch(const Touch& touch) {
    if (!camera) return;
    const Input& input = world().input();
    if (touch.phase == TouchPhase::Began) {
        // A touch on the colour strip, or while the tools are shut, is not a stroke.
        if (!TouchUtility::Enabled() || TouchUtility::TouchedUI(input, touch.fingerId)) return;
        const Vector3 hit = HitPaintPlane(camera->ScreenPointToRay(touch.position));
        touchFinger_ = touch.fingerId;
        previousTouchWorldPosition_ = hit;
        canPaint_ = true;
        // With the brush at (1, 0, 1) and a touch at (3, 0, 0) the offset is (-2, 0, 1), so a
        // finger moved to (4, 0, 0) sends the brush to (2, 0, 1).
        pencilTouchOffset_ = pencilCurrentPosition_ - hit;
        const Vector3 at = colorPainterTransform_ ? colorPainterTransform_->localPosition() : pencilCurrentPosition_;
        // A new stroke starts where the brush stands, so no dots join it to the end of the last
        // one.
        pencilTargetPosition_ = pencilCurrentPosition_ = pencilPreviousPosition_ = at;
        return;
    }
    if (touch.fingerId != touchFinger_) return;
    const Vector3 hit = HitPaintPlane(camera->ScreenPointToRay(touch.position));
    pencilTargetPosition_ = hit + pencilTouchOffset_;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // The brush stops where it is, so the distance it still had to ease over is not painted.
        canPaint_ = false;
        touchFinger_ = -1;
    }
}

Vector3 WoodPaintColoringStep::StepToWorld(Vector2 local) const {
    return transform().TransformPoint(Vector3(local, 0));
}

void WoodPaintColoringStep::AppendPaintDot(Vector3 startWorldPosition, Vector3 endWorldPosition) {
    // Dots are kept in the step's own x and y, the space AreaTransform maps from; the slight depth
    // between brush and step falls away with z.
    const Vector3 start = transform().InverseTransformPoint(startWorldPosition);
    const Vector3 end = transform().InverseTransformPoint(endWorldPosition);
    PaintDots::Append(Vector2(start), Vector2(end), spreadPaintDots_);
}

Vector4 WoodPaintColoringStep::AreaTransform(const ColorPolygon& area) const {
    // GL's textures run bottom-up like the area's texture coordinates, so y is not flipped.
    const Vector2 size = glm::max(area.size, Vector2(1e-6f));
    // Adding the first pair and scaling by the second takes the bounds to -1..1: for x from 1 to 3
    // that is -2 and 2 / 2 = 1, so 1 goes to -1 and 3 to 1.
    return Vector4(-(area.lowerPoint.x + area.upperPoint.x) / 2, -(area.lowerPoint.y + area.upperPoint.y) / 2,
                   2 / size.x, 2 / size.y);
}

void WoodPaintColoringStep::DrawIntoTexture(const Mesh& mesh, const std::shared_ptr<RenderTexture>& target,
                                            const ColorPolygon& area) {
    if (!target || mesh.vertexCount() == 0) return;
    drawScreenSpaceMaterial->SetVector("_TS", AreaTransform(area));
    drawScreenSpaceMaterial->SetVector("_R", Vector4(0, 1, 0, 0));
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(target);
    const Matrix4x4 identity(1);
    Graphics::DrawMesh(mesh, identity, *drawScreenSpaceMaterial, 0, identity, identity);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
}

void WoodPaintColoringStep::ConstructSpreadDotsMesh(float speed, float dt) {
    // The index of the last dot that has finished growing, or below zero for none; a result of 2
    // moves the first three dots to the bridge.
    const int settled = PaintDots::Grow(spreadPaintDots_, speed, dt);
    PaintDots::BuildQuads(spreadPaintDots_, *dynamicMesh_);
    ColorPolygon* area = currentArea();
    if (!area) return;
    // With nothing growing and nothing cleared the area already shows what it should.
    if (!spreadPaintDots_.empty() || areaDrawn_) {
        // Starting again from the bridge wipes last frame's growing dots, which would otherwise
        // pile up on themselves at each size.
        Graphics::CopyTexture(bridgeRenderTexture_, area->renderTexture);
        DrawIntoTexture(*dynamicMesh_, area->renderTexture, *area);
        areaDrawn_ = !spreadPaintDots_.empty();
    }
    if (settled < 0) return;
    staticPaintDots_.assign(spreadPaintDots_.begin(), spreadPaintDots_.begin() + settled + 1);
    spreadPaintDots_.erase(spreadPaintDots_.begin(), spreadPaintDots_.begin() + settled + 1);
    ConstructStaticDotsMesh();
    Paint();
    areaDrawn_ = true;  // the next frame shows the bridge without them as growing dots
}

void WoodPaintColoringStep::ConstructStaticDotsMesh() {
    PaintDots::BuildQuads(staticPaintDots_, *mesh_);
}

// Adds mesh_ to the bridge as it stands, so a second call without a new ConstructStaticDotsMesh
// would lay the same dots twice.
void WoodPaintColoringStep::Paint() {
    if (ColorPolygon* area = currentArea()) DrawIntoTexture(*mesh_, bridgeRenderTexture_, *area);
}

Quaternion WoodPaintColoringStep::StrokePainterRotationFromPositon(Vector3 postiion) const {
    if (!colorPainterLookAtPoint) return Quat::Identity();
    const Vector3 toward = colorPainterLookAtPoint->position() - postiion;
    if (glm::length(toward) < 1e-6f) return Quat::Identity();
    const Vector3 up = glm::normalize(toward);
    const Vector3 forward = glm::cross(Vector3(1, 0, 0), up);
    // A look-at direction along the x axis leaves no cross product to serve as forward.
    if (glm::length(forward) < 1e-6f) return Quat::FromToRotation(Vector3(0, 1, 0), up);
    return Quat::LookRotation(glm::normalize(forward), up);
}

void WoodPaintColoringStep::SetPainterTransformation(Vector3 postiion) {
    if (!colorPainterTransform_) return;
    // The position comes from hits in world space but is set as a local one, so the brush's parent
    // has to stand at the origin, unturned and unscaled.
    colorPainterTransform_->SetLocalPosition(postiion);
    colorPainterTransform_->SetLocalRotation(StrokePainterRotationFromPositon(postiion));
}

// Reads the whole texture back from the graphics card, which is costly to do every frame.
float WoodPaintColoringStep::AreaCovered(int index) const {
    if (index < 0 || index >= static_cast<int>(colorPolygons.size())) return 0;
    const ColorPolygon& area = *colorPolygons[static_cast<size_t>(index)];
    if (!area.renderTexture) return 0;
    return area.PaintedShare(Graphics::ReadPixels(area.renderTexture));
}

}  // namespace ws
