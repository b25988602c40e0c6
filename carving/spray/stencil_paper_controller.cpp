/*
 * Lays out the stencil sheet and folds it as its corner is pulled. ConstructMesh gives both faces
 * one mesh, fetches their materials and flattens the sheet; Curl then only moves the back point,
 * and LateUpdate derives the fold from the two corners, poses the back and the mask, and sends the
 * line to both materials. Textures go through the renderers' property blocks, while the fold line
 * and the paint keyword are set on the materials, so those two have no effect until the materials
 * are there.
 */
#include "carving/spray/stencil_paper_controller.h"

#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "geometry/mesh/mesh_utility.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {

namespace {

constexpr float kDegrees = 57.2957795f;

Vector3 Project(Vector3 v, Vector3 onto) {
    const float lengthSquared = glm::dot(onto, onto);
    // A vector of almost no length has no direction to project on, and dividing by its squared
    // length would blow up.
    if (lengthSquared < std::numeric_limits<float>::min()) return Vector3(0);
    return onto * (glm::dot(v, onto) / lengthSquared);
}

Vector3 FlatDirection(float degrees) {
    return {std::cos(degrees / kDegrees), 0, std::sin(degrees / kDegrees)};
}

}  // namespace

void StencilPaperController::Awake() {
    if (backPoint) backPoint->SetLocalPosition(kCurlStart);
    PreCalculateCurlInLimit();
    // No openings until a mask is set: an unset sampler reads white, which would open the sheet.
    SetMaskTexture(Graphics::clearTexture());
    SetLine(kNoFold);
}

void StencilPaperController::PreCalculateCurlInLimit() {
    // Curl uses these stored directions together with the angles, so a change of either angle
    // needs this run again.
    curlInLowerLimitDirection = FlatDirection(curlInLowerLimitAngle);
    curlInUpperLimitDirection = FlatDirection(curlInUpperLimitAngle);
}

void StencilPaperController::ResetCurl() {
    if (backPoint) backPoint->SetLocalPosition(kCurlStart);
    SetLine(kNoFold);
}

void StencilPaperController::ConstructMesh(Vector2 size, float roundedSize) {
    // The radius comes off both sides before the call: a 30-unit side with a radius of 2 is passed
    // as 26.
    const ClipperLib::Path outline = ClipperExtension::GenerateBoardPolygons(
        size.x - 2 * roundedSize, size.y - 2 * roundedSize, roundedSize, 8);
    std::shared_ptr<Mesh> mesh = MeshUtility::CreateMeshSurfaceFromPolygons({outline}, size);
    for (MeshRenderer* face : {frontfaceMeshRenderer, backfaceMeshRenderer}) {
        if (!face) continue;
        auto* filter = face->GetComponent<MeshFilter>();
        if (!filter) filter = &face->gameObject().AddComponent<MeshFilter>();
        filter->mesh = mesh;
    }
    // Fetched before ResetCurl below, whose flat line would otherwise skip the null materials.
    if (backfaceMeshRenderer) backfaceMaterial = backfaceMeshRenderer->material();
    if (frontfaceMeshRenderer) frontfaceMaterial = frontfaceMeshRenderer->material();
    // The sheet may have woken before its parts were wired.
    PreCalculateCurlInLimit();
    ResetCurl();
    SetMaskTexture(Graphics::clearTexture());
}

void StencilPaperController::SetMaskTexture(std::shared_ptr<Texture> texture) {
    // Each face gets its own copy of the pointer; moving it would leave the second face with null.
    for (MeshRenderer* face : {frontfaceMeshRenderer, backfaceMeshRenderer})
        if (face) face->propertyBlock.SetTexture(shaderId_MaskTex, texture);
}

void StencilPaperController::SetPaintTexture(std::shared_ptr<Texture> texture) {
    if (frontfaceMeshRenderer) frontfaceMeshRenderer->propertyBlock.SetTexture(shaderId_PaintTex, std::move(texture));
}

void StencilPaperController::SetPaintOn(bool flag) {
    for (const std::shared_ptr<Material>& material : {frontfaceMaterial, backfaceMaterial}) {
        if (!material) continue;
        if (flag)
            material->EnableKeyword(kPaintOn);
        else
            material->DisableKeyword(kPaintOn);
    }
}

Vector3 StencilPaperController::LimitPull(Vector3 move, float lowerAngle, float upperAngle,
                                          Vector3 lowerDirection, Vector3 upperDirection) {
    // Measured on the ground plane from -180 to 180 degrees. With limits of 20 and 75, a pull of
    // (1, 0, 0) lies at 0, below the lower one, and becomes about (0.88, 0, 0.32). A pull against
    // the limit's direction projects to a negative share, so the corner can also move back.
    const float angle = std::atan2(move.z, move.x) * kDegrees;
    if (angle < lowerAngle) return Project(move, lowerDirection);
    if (angle > upperAngle) return Project(move, upperDirection);
    return move;
}

void StencilPaperController::Curl(Vector3& move) {
    // Written back even without a back point, so the caller sees the limited pull in either case.
    move = LimitPull(move, curlInLowerLimitAngle, curlInUpperLimitAngle, curlInLowerLimitDirection,
                     curlInUpperLimitDirection);
    if (backPoint) backPoint->SetLocalPosition(backPoint->localPosition() + move);
}

Vector3 StencilPaperController::GetCurlPosition() const {
    return backPoint ? backPoint->localPosition() : kCurlStart;
}

bool StencilPaperController::ComputeFold(Vector3 back, Vector3 front, PaperFold& fold) {
    const Vector3 d = back - front;
    const float lengthSquared = glm::dot(d, d);
    // This is a squared length, so the corners must be at least 0.00001 apart. On false the fold
    // is left unwritten, and LateUpdate keeps the last pose and line.
    if (lengthSquared < 1e-10f) return false;
    const Vector3 u = d / std::sqrt(lengthSquared);
    const float theta = std::atan2(u.x, -u.z) * kDegrees;
    // The turn changes by two degrees for each degree of the pull's direction, as a mirror image
    // does. A theta of -90 gives 720, two full turns, which is no turn at all.
    fold.backYawDegrees = (180 - theta) * 2 + 180;
    fold.middle = (back + front) * 0.5f;
    fold.maskRight = {u.z, 0, -u.x};
    // With back at x = 0 and front at x = 2, u is (-1, 0, 0) and the line is (1, 0, -1, 0), that
    // is x = 1. The expression is negative on the pulled corner's side and positive on the other;
    // kNoFold's constant -1 puts every point on the negative side.
    fold.line = {-u.x, -u.z, u.x * fold.middle.x + u.z * fold.middle.z, 0};
    return true;
}

void StencilPaperController::LateUpdate() {
    if (!backPoint || !frontPoint) return;
    PaperFold fold;
    // World positions are used because the line is in world coordinates, whereas Curl moves the
    // corner in the sheet's own space.
    if (!ComputeFold(backPoint->position(), frontPoint->position(), fold)) return;
    backPoint->SetRotation(Quat::AngleAxis(fold.backYawDegrees, {0, 1, 0}));
    if (maskTransform) {
        maskTransform->SetPosition(fold.middle);
        // The cross product comes to (u.x, 0, u.z), so the mask faces from the fixed corner
        // towards the pulled one.
        maskTransform->SetRotation(Quat::LookRotation(glm::cross(fold.maskRight, Vector3(0, 1, 0)), {0, 1, 0}));
    }
    SetLine(fold.line);
}

void StencilPaperController::SetLine(Vector4 line) {
    // Both faces need the same line, or front and back would fold in different places.
    for (const std::shared_ptr<Material>& material : {frontfaceMaterial, backfaceMaterial})
        if (material) material->SetVector(shaderId_Line, line);
}

}  // namespace ws
