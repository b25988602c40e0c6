#pragma once
// The turned log's half-profile. The wood is a solid of revolution, so its whole shape is the
// outline on one side of the lathe axis, kept in two forms: an integer polygon that the chisel
// cuts, and the smoothed float polyline (the edge) that the lathe mesh, the collider and the
// sanding tool work from.
//
// Profile space: x along the axis, the axis on y = b and the wood at y <= b, with (a, b) the log's
// local position. The edge is mirrored, (x, -y), so with the log at the origin an edge point reads
// (position along the axis, radius).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math/math.h"
#include "woodturning/profile/profile_cut.h"

namespace ws {

class ChainCollider2D;
class Texture;

class WoodShapeController : public Component {
public:
    // The collider that follows the profile, closed down to the axis at both ends; may be absent.
    // Its object is switched off while the log is clear, so it sits on a child of the log.
    ChainCollider2D* edgeCollider2D = nullptr;
    // The collider outline last built from the edge (edge points mirrored back, plus the two axis
    // points), exact: the evaluation scores it. The physics chain gets a thinned copy.
    std::vector<Vector2> colliderPoints;
    // Closest spacing of the physics chain's points. Box2D's cost grows steeply with the number
    // of chain edges packed together, and the corner curves of the edge put four points within
    // 0.05; thinned to this the chain stays within about 0.01 of the edge, twice Box2D's slop.
    static constexpr float kColliderSpacing = 0.05f;

    // After the edge changed (reset, cut, edge written, re-derived).
    Event<> ShapeUpdateEvent;
    // After a cut left no usable wood; raised after ShapeUpdateEvent.
    Event<> ClearEvent;

    // Name of the log skin shown on this log (the material's name); GetSkinId lowers it.
    std::string skinName;

    // The blank log: its length along the axis, its radius, and the ring count of the turned mesh.
    // Template values, set before InitOrResetState.
    void Configure(float width, float height, int circumferenceSegmentCount);
    float Width() const { return width_; }
    float Height() const { return height_; }
    int CircumferenceSegmentCount() const { return circumferenceSegmentCount_; }

    // Starts or restarts with the blank log.
    void InitOrResetState();
    // Starts from a given outline instead (axis ends first and last, the wood below the axis), as
    // a saved cut does; the edge and collider follow and ShapeUpdateEvent is raised.
    void RestorePolygon(const ClipperLib::Path& outline);
    // Cuts the chisel's swept area out of the profile: the widest piece on the axis stays, every
    // other piece flies off. False when the cut was refused (no profile, or a polygon the clipping
    // library cannot take; logged) and nothing changed.
    bool Clip(const ClipperLib::Path& clipPolygon);

    // The smoothed edge in mirrored form, without the two axis points.
    const std::vector<Vector2>& Edge() const { return edge_; }
    // Replaces the edge (a cached or loaded shape), rebuilds the collider and raises
    // ShapeUpdateEvent; the polygon stays as it is.
    void SetEdge(std::span<const Vector2> value);
    // The polygon's outline without its axis ends, as floats in mirrored form; simplified like the
    // edge but not smoothed. Empty when there is no polygon.
    std::vector<Vector2> Points() const;
    // The polygon, axis ends first and last; empty after a cut that left nothing.
    const ClipperLib::Path& Polygon() const { return polygon_; }

    // Fewer than 2 edge points: nothing to turn.
    bool IsClear() const { return edge_.size() < 2; }

    // Re-derives the edge from the polygon and raises ShapeUpdateEvent; the collider stays.
    void ReverseSimplify();
    void BuildCollderPoints();

    // The painting of this log: "_PaintTex" of the log renderer's material.
    std::shared_ptr<Texture> GetPaintTexture() const;
    std::string GetSkinId() const;

protected:
    void OnDestroy() override;

private:
    // Edge from polygon: simplify (the polygon takes the simplified form), smooth, mirror. The
    // first `keepFront` and last `keepBack` vertices are simplified already and stay as they are.
    void ExtractEdge(size_t keepFront = 0, size_t keepBack = 0);
    void BuildCollider();
    // Replaces the polygon by the kept piece of `pieces` and sends the others flying.
    void KeepMainPiece(ClipperLib::Paths& pieces);
    // A "DetachedSubject" turned from `pieceEdge` beside the log, flung along the axis.
    void CreateDetachedObject(const std::vector<Vector2>& pieceEdge, int direction);
    Vector2 LocalPosition2D() const;

    float width_ = 1;
    float height_ = 1;
    int circumferenceSegmentCount_ = 50;
    std::vector<Vector2> edge_;
    ClipperLib::Path polygon_;
    bool isClear_ = true;

    // Reused between cuts so a drag allocates little per frame.
    ProfileCutter cutter_;
    std::vector<Vector2> scratchPoints_;
    std::vector<Vector2> scratchSmooth_;
    ClipperLib::Paths scratchPieces_;
    ClipperLib::Path previousPolygon_;
};

}  // namespace ws
