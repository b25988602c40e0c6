/*
 * Joins a WoodProfile to the scene. A reset, a restore or a written edge changes the profile
 * first, then the collider, then the revision that mesh builders poll, and raises the event last,
 * so listeners find all three in step. A cut is split: Clip changes the state and returns a
 * result, and HandOver later turns that result into events.
 */
#include "woodturning/lathe/wood_shape_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/path2d.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/detached_piece.h"
#include "woodturning/lathe/turning_mesh_builder.h"

namespace ws {

using ClipperLib::Path;

// Size and segment count are judged separately: Configure(0, 2, 40) keeps the old width and height
// but takes the 40 segments.
void WoodShapeController::Configure(float width, float height, int circumferenceSegmentCount) {
    bool usable = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    if (!usable) {
        Log::Warning("WoodShapeController: a blank log of " + std::to_string(width) + " x " +
                     std::to_string(height) + " is not a log; keeping " + std::to_string(width_) + " x " +
                     std::to_string(height_));
    } else {
        width_ = width;
        height_ = height;
    }
    if (circumferenceSegmentCount < 3) {
        Log::Warning("WoodShapeController: " + std::to_string(circumferenceSegmentCount) +
                     " segments round the log are too few; keeping " +
                     std::to_string(circumferenceSegmentCount_));
    } else {
        circumferenceSegmentCount_ = circumferenceSegmentCount;
    }
}

Vector2 WoodShapeController::LocalPosition2D() const {
    Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void WoodShapeController::InitOrResetState() {
    if (edgeCollider2D) edgeCollider2D->gameObject().SetActive(true);
    profile_.Reset(LocalPosition2D(), width_, height_);
    BuildCollider();
    ShapeChanged();
    ShapeUpdateEvent();
}

void WoodShapeController::RestorePolygon(const Path& outline) {
    if (edgeCollider2D) edgeCollider2D->gameObject().SetActive(true);
    profile_.Restore(outline);
    BuildCollider();
    ShapeChanged();
    ShapeUpdateEvent();
}

ClipResult WoodShapeController::Clip(const Path& clipPolygon) {
    ClipResult result = profile_.Clip(clipPolygon);
    for (const DetachedPieceShape& piece : result.piecesOff) CreateDetachedObject(piece);
    // The chain is rebuilt for every cut taken, moved or not: the chisel's contact pulses follow
    // the chain's rebuilds, and the cutting feel was tuned with them.
    if (result.accepted) BuildCollider();
    // An accepted cut that moved nothing rebuilds the chain yet leaves the revision alone, so
    // meshes are not rebuilt for it.
    if (result.changed) ShapeChanged();
    return result;
}

void WoodShapeController::HandOver(const ClipResult& result) {
    if (result.changed) ShapeUpdateEvent();
    // Read from the result, not from the profile, so ClearEvent still follows if a
    // ShapeUpdateEvent listener has already reset the log.
    if (result.cleared) ClearEvent();
}

void WoodShapeController::ShapeChanged() {
    ++shapeRevision_;
}

void WoodShapeController::SetEdge(std::span<const Vector2> value) {
    profile_.SetEdge(value);
    BuildCollider();
    ShapeChanged();
    ShapeUpdateEvent();
}

// The chain and colliderPoints keep the earlier outline until the next collider build.
void WoodShapeController::ReverseSimplify() {
    profile_.ReverseSimplify();
    ShapeChanged();
    ShapeUpdateEvent();
}

void WoodShapeController::BuildCollider() {
    if (!edgeCollider2D) return;
    // An edge of fewer than 2 points has no ends to close down to the axis.
    if (profile_.CutAway() || profile_.IsClear()) {
        // Only the object is switched off; colliderPoints still hold the last outline built.
        edgeCollider2D->gameObject().SetActive(false);
        return;
    }
    edgeCollider2D->gameObject().SetActive(true);
    BuildColliderPoints();
}

void WoodShapeController::BuildColliderPoints() {
    // Runs before the collider check, so a direct call fills colliderPoints even on a log without
    // a collider.
    profile_.BuildColliderPoints(colliderPoints);
    if (colliderPoints.empty() || !edgeCollider2D) return;
    // The chain merges what Box2D cannot take on its own copy; the edge and colliderPoints keep
    // every point. Both axis ends stay exact.
    std::vector<Vector2> chain = path2d::Weld(colliderPoints, kColliderSpacing, false);
    // Makes room for the exact axis end. A last welded point 0.03 away is dropped, one 0.05 away
    // stays, and an end the weld kept (distance 0) is not doubled. The size check spares the first
    // axis point.
    if (chain.size() > 1 && glm::distance(chain.back(), colliderPoints.back()) < kColliderSpacing)
        chain.pop_back();
    chain.push_back(colliderPoints.back());
    edgeCollider2D->SetPoints(std::move(chain), false);
}

void WoodShapeController::CreateDetachedObject(const DetachedPieceShape& shape) {
    // Sharing the log's parent, local pose and mesh dimensions keeps the piece in the log's own
    // frame when it comes loose.
    GameObject& piece = world().CreateGameObject("DetachedSubject", transform().parent());
    piece.layer = gameObject().layer;
    piece.transform().SetLocalPosition(transform().localPosition());
    piece.transform().SetLocalRotation(transform().localRotation());
    auto mesh = std::make_shared<Mesh>();
    Vector2 at = LocalPosition2D();
    TurningMeshBuilder::BuildMesh(*mesh, shape.edge, at, width_, height_, circumferenceSegmentCount_);
    piece.AddComponent<MeshFilter>(mesh);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    if (auto* logRenderer = GetComponent<MeshRenderer>()) renderer.materials = logRenderer->materials;
    piece.AddComponent<DetachedPiece>().Launch(shape.direction);
}

std::shared_ptr<Texture> WoodShapeController::GetPaintTexture() const {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->material()) return nullptr;
    return renderer->material()->GetTexture("_PaintTex");
}

std::string WoodShapeController::GetSkinId() const {
    std::string id = skinName;
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id;
}

// Empties the geometry without moving the revision or raising events, so no listener runs during
// teardown.
void WoodShapeController::OnDestroy() {
    profile_ = {};
    colliderPoints = {};
}

}  // namespace ws
