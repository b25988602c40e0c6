/*
 * Keeps the log in the scene in step with its half-profile: each accepted cut changes an integer
 * polygon, and the edge, the 2D collider and the listeners follow from it. A reset, a restored
 * outline and a cut all run ExtractEdge, BuildCollider and ShapeUpdateEvent in that order, so
 * listeners find the new edge and collider in place. Pieces that a cut parts off become objects of
 * their own while the polygon is being replaced, before the log's edge is derived again. The
 * scratch members are shared between these steps and hold nothing of use from one call to the
 * next.
 */
#include "woodturning/profile/wood_shape_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/simplify.h"
#include "engine/physics/path2d.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/profile/detached_piece.h"
#include "woodturning/profile/profile_cut.h"
#include "woodturning/profile/profile_edge.h"

namespace ws {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// Flips between polygon form, with the wood below the axis, and edge form, with the radius
// upwards; applying it twice gives the point back.
Vector2 Mirror(Vector2 p) {
    return {p.x, -p.y};
}

// Integer coordinates make equality exact, which is what lets Clip recognise untouched wood by its
// vertices alone.
bool SamePoint(const IntPoint& a, const IntPoint& b) {
    return a.X == b.X && a.Y == b.Y;
}

// The turned outline of a piece that flies off, in mirrored form: a piece on the axis without its
// two axis ends, like the edge; a loose chip all the way round from its leftmost point and closed.
std::vector<Vector2> PieceEdge(const Path& piece, bool onAxis) {
    std::vector<Vector2> out;
    // The first and last vertices are the axis ends that SplitPieces put there, so the loop leaves
    // them out. Writing i + 1 < size() also keeps a piece of fewer than 3 points from wrapping the
    // unsigned bound.
    if (onAxis) {
        for (size_t i = 1; i + 1 < piece.size(); ++i)
            out.push_back(Mirror(ClipperExtension::ToVector2(piece[i])));
        return out;
    }
    auto left = std::min_element(piece.begin(), piece.end(),
                                 [](const IntPoint& a, const IntPoint& b) { return a.X < b.X; });
    size_t start = static_cast<size_t>(left - piece.begin());
    // The extra round repeats the start vertex to close the loop: 3 points with start 1 give 1, 2,
    // 0, 1. An empty piece must not get here, as the modulo would divide by zero.
    for (size_t k = 0; k <= piece.size(); ++k)
        out.push_back(Mirror(ClipperExtension::ToVector2(piece[(start + k) % piece.size()])));
    return out;
}

}  // namespace

// Size and segment count are judged separately, so a bad value for one does not hold back the
// other. The polygon is not touched: a new size shapes the log only at the next InitOrResetState.
void WoodShapeController::Configure(float width, float height, int circumferenceSegmentCount) {
    // The isfinite tests are there for infinity, which would pass the > 0 tests; NaN fails either
    // way. Width and height are taken together or not at all.
    bool usable = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    if (!usable) {
        Log::Warning("WoodShapeController: a blank log of " + std::to_string(width) + " x " +
                     std::to_string(height) + " is not a log; keeping " + std::to_string(width_) + " x " +
                     std::to_string(height_));
    } else {
        width_ = width;
        height_ = height;
    }
    // Three is the fewest segments that can enclose a cross-section.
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
    edge_.clear();
    if (edgeCollider2D) edgeCollider2D->gameObject().SetActive(true);
    // The polygon is laid out around the position read here, so moving the log later does not move
    // the outline with it.
    const Vector2 at = LocalPosition2D();
    const float w = width_, h = height_;
    // Left axis end first, right axis end last, the wood below. At (1, 2) with w = 4 and h = 1
    // this gives (-1, 2), (-1, 1), (3, 1), (3, 2).
    polygon_ = {ClipperExtension::ToVector2i(Vector2(at.x - w / 2, at.y)),
                ClipperExtension::ToVector2i(Vector2(at.x - w / 2, at.y - h)),
                ClipperExtension::ToVector2i(Vector2(at.x + w / 2, at.y - h)),
                ClipperExtension::ToVector2i(Vector2(at.x + w / 2, at.y))};
    ExtractEdge();
    BuildCollider();
    ShapeUpdateEvent();
}

void WoodShapeController::RestorePolygon(const Path& outline) {
    if (edgeCollider2D) edgeCollider2D->gameObject().SetActive(true);
    polygon_ = outline;
    // The size test has to come first, since front() and back() may not be called on an empty
    // path.
    if (outline.size() < 2 || outline.front().Y != outline.back().Y) {
        Log::Warning("WoodShapeController: a profile of " + std::to_string(outline.size()) +
                     " points that does not start and end on the axis; the log is clear");
        // An empty polygon makes ExtractEdge stop early with isClear_ set, so BuildCollider
        // switches the collider off. Listeners still get ShapeUpdateEvent, but not ClearEvent,
        // which only a cut raises.
        polygon_.clear();
    }
    ExtractEdge();
    BuildCollider();
    ShapeUpdateEvent();
}

// False means the cut was refused, and then no event is raised and the shape stays. True says only
// that the cut was taken: the update event follows even when the outline came out the same.
bool WoodShapeController::Clip(const Path& clipPolygon) {
    if (polygon_.empty()) return false;
    if (!cutter_.Difference(polygon_, clipPolygon, scratchPieces_)) return false;
    // Has to be copied before KeepMainPiece, which swaps the polygon for the kept piece or empties
    // it.
    previousPolygon_ = polygon_;
    KeepMainPiece(scratchPieces_);
    // Only the stretch the chisel changed is simplified again: the rest is simplified already,
    // and thinning it once more on every cut would let wood far from the chisel creep.
    size_t n = polygon_.size(), m = previousPolygon_.size();
    size_t front = 0, back = 0;
    while (front < n && front < m && SamePoint(polygon_[front], previousPolygon_[front])) ++front;
    // Stops where the front run ended, so a vertex is never counted twice. If 9 vertices replace
    // 8, with 3 matching in front and 4 behind, vertices 3 and 4 are the new ones.
    while (back < n - front && back < m - front &&
           SamePoint(polygon_[n - 1 - back], previousPolygon_[m - 1 - back]))
        ++back;
    ExtractEdge(front, back);
    BuildCollider();
    ShapeUpdateEvent();
    // Comes last, so a listener that reacts to the end of the log already finds the edge empty and
    // the collider off.
    if (isClear_) ClearEvent();
    return true;
}

void WoodShapeController::KeepMainPiece(Paths& pieces) {
    // The first vertex gives SplitPieces the axis height and, for the case that no piece stays,
    // the x that decides which way the others fly. The polygon must not be empty here.
    const IntPoint axisEnd = polygon_.front();
    PieceSplit split = SplitPieces(pieces, axisEnd.Y, axisEnd.X);
    for (const PieceSplit::Detached& d : split.detached) {
        const Path& piece = pieces[static_cast<size_t>(d.piece)];
        CreateDetachedObject(PieceEdge(piece, split.onAxis[static_cast<size_t>(d.piece)]), d.direction);
    }
    if (split.kept < 0) {
        if (!pieces.empty() && !split.detached.empty())
            Log::Info("WoodShapeController: no wood is left on the axis; the log is clear");
        polygon_.clear();
        return;
    }
    // Swapping avoids copying the path; the old outline ends up in the scratch list.
    polygon_.swap(pieces[static_cast<size_t>(split.kept)]);
}

void WoodShapeController::ExtractEdge(size_t keepFront, size_t keepBack) {
    edge_.clear();
    // Set up front so that each early return leaves the log clear; only a finished edge takes it
    // back at the end.
    isClear_ = true;
    const size_t n = polygon_.size();
    if (n <= 3) return;
    // Kept runs that add up to n mean that no vertex is new, so thinning is skipped and only
    // smoothing runs.
    if (keepFront + keepBack < n) {
        // Simplify from the last kept vertex in front to the first kept one behind.
        size_t first = keepFront > 0 ? keepFront - 1 : 0;
        // With n = 9, keepFront = 3 and keepBack = 4 the window is vertices 2 to 5: the two new
        // ones between two kept anchors.
        size_t last = keepBack > 0 ? n - keepBack : n - 1;
        scratchPoints_.clear();
        for (size_t i = first; i <= last; ++i)
            scratchPoints_.push_back(ClipperExtension::ToVector2(polygon_[i]));
        std::vector<int> kept = SimplifyIndices(scratchPoints_, ProfileEdge::kSimplifyTolerance);
        // Compact the kept vertices in place; the ones behind `last` close up after them.
        size_t out = first;
        // The floats only decide which vertices stay; the integers themselves are moved, never
        // rounded again. For a window 2 to 5 with kept indices 0, 1 and 3, old vertex 5 lands in
        // slot 4 and slot 5 is erased. This needs the indices in ascending order, or a vertex
        // would be overwritten before it is read.
        for (int k : kept) polygon_[out++] = polygon_[first + static_cast<size_t>(k)];
        polygon_.erase(polygon_.begin() + static_cast<std::ptrdiff_t>(out),
                       polygon_.begin() + static_cast<std::ptrdiff_t>(last + 1));
    }
    // Refills the buffer with the full outline, because corners far from the cut have to be
    // rounded again too: smoothing never goes back into the polygon.
    ClipperExtension::ToVector2List(polygon_, false, false, scratchPoints_);
    ProfileEdge::SmoothPoints(scratchPoints_, scratchSmooth_);
    // A profile thinned down to its two axis ends has no outline left to turn.
    if (scratchPoints_.size() < 3) return;
    edge_.reserve(scratchPoints_.size());
    for (size_t i = 1; i + 1 < scratchPoints_.size(); ++i) edge_.push_back(Mirror(scratchPoints_[i]));
    isClear_ = false;
}

// The polygon is not changed, so the next accepted cut derives the edge from it and the written
// edge is lost. The span must not view edge_ itself, which assign does not allow.
void WoodShapeController::SetEdge(std::span<const Vector2> value) {
    edge_.assign(value.begin(), value.end());
    BuildCollider();
    ShapeUpdateEvent();
}

std::vector<Vector2> WoodShapeController::Points() const {
    std::vector<Vector2> out;
    for (size_t i = 1; i + 1 < polygon_.size(); ++i)
        out.push_back(Mirror(ClipperExtension::ToVector2(polygon_[i])));
    return out;
}

// Called without counts, ExtractEdge thins the outline from end to end, and an edge set by SetEdge
// gives way to the polygon's own.
void WoodShapeController::ReverseSimplify() {
    ExtractEdge();
    ShapeUpdateEvent();
}

void WoodShapeController::BuildCollider() {
    if (!edgeCollider2D) return;
    // An edge of fewer than 2 points has no ends to close down to the axis.
    if (isClear_ || edge_.size() < 2) {
        edgeCollider2D->gameObject().SetActive(false);
        return;
    }
    // Switched on again here because an earlier clear shape may have left it off.
    edgeCollider2D->gameObject().SetActive(true);
    BuildCollderPoints();
}

void WoodShapeController::BuildCollderPoints() {
    colliderPoints.clear();
    if (edge_.size() < 2) return;
    colliderPoints.reserve(edge_.size() + 2);
    colliderPoints.push_back({edge_.front().x, 0});
    for (Vector2 p : edge_) colliderPoints.push_back(Mirror(p));
    colliderPoints.push_back({edge_.back().x, 0});
    // Tested only now, so that a direct call fills colliderPoints even without a collider.
    if (!edgeCollider2D) return;
    // The chain merges what Box2D cannot take on its own copy; the edge and colliderPoints keep
    // every point. Both axis ends stay exact.
    std::vector<Vector2> chain = path2d::Weld(colliderPoints, kColliderSpacing, false);
    // Welding may have kept the right axis end, or a point just short of it. Either is taken off
    // before the exact end is added, which prevents a doubled or too short last segment. The size
    // test protects the first point, the left axis end.
    if (chain.size() > 1 && glm::distance(chain.back(), colliderPoints.back()) < kColliderSpacing)
        chain.pop_back();
    chain.push_back(colliderPoints.back());
    edgeCollider2D->SetPoints(std::move(chain), false);
}

// The piece becomes a sibling of the log with the same layer, local position and rotation, so it
// appears where it was cut.
void WoodShapeController::CreateDetachedObject(const std::vector<Vector2>& pieceEdge, int direction) {
    GameObject& piece = world().CreateGameObject("DetachedSubject", transform().parent());
    piece.layer = gameObject().layer;
    piece.transform().SetLocalPosition(transform().localPosition());
    piece.transform().SetLocalRotation(transform().localRotation());
    auto mesh = std::make_shared<Mesh>();
    Vector2 at = LocalPosition2D();
    // Takes the log's own position, size and segment count, not values measured on the piece, so
    // the piece is built on the same terms as the log.
    TurningMeshBuilder::BuildMesh(*mesh, pieceEdge, at, width_, height_, circumferenceSegmentCount_);
    piece.AddComponent<MeshFilter>(mesh);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    if (auto* logRenderer = GetComponent<MeshRenderer>()) renderer.materials = logRenderer->materials;
    // Launched last, when the mesh and materials are already in place.
    piece.AddComponent<DetachedPiece>().Launch(direction);
}

std::shared_ptr<Texture> WoodShapeController::GetPaintTexture() const {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->material()) return nullptr;
    return renderer->material()->GetTexture("_PaintTex");
}

std::string WoodShapeController::GetSkinId() const {
    std::string id = skinName;
    // Going through unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes. Only the copy is changed; skinName keeps its case.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id;
}

void WoodShapeController::OnDestroy() {
    edge_ = {};
    colliderPoints = {};
}

}  // namespace ws
