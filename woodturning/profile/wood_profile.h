#pragma once
// The turned log's half-profile as plain data. The wood is a solid of revolution, so its whole
// shape is the outline on one side of the lathe axis, kept in two forms: an integer polygon that
// the chisel cuts, and the smoothed float polyline (the edge) that the lathe mesh, the collider and
// the sanding tool work from.
//
// Profile space: x along the axis, the axis on y = b and the wood at y <= b, with (a, b) the log's
// local position. The edge is mirrored, (x, -y), so with the log at the origin an edge point reads
// (position along the axis, radius).
//
// No objects, no physics, no drawing: a cut hands back what it did and whoever cut acts on that.
#include <span>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/math/math.h"
#include "woodturning/profile/profile_cut.h"

namespace ws {

// A piece that a cut sent flying: its turned outline in mirrored form (a piece on the axis without
// its two axis ends, like the edge; a loose chip all the way round and closed) and where it goes.
struct DetachedPieceShape {
    std::vector<Vector2> edge;
    int direction = 1;  // +1: towards +x
};

// What one cut did.
struct ClipResult {
    // The cut was taken; false when it was refused (no profile, or a polygon the clipping library
    // cannot take) and nothing changed.
    bool accepted = false;
    // The outline moved: the edge is new and whatever is built from it is stale.
    bool changed = false;
    std::vector<DetachedPieceShape> piecesOff;
    // No usable wood is left.
    bool cleared = false;

    // As a condition: the cut was taken.
    explicit operator bool() const { return accepted; }
};

class WoodProfile {
public:
    // The blank log standing at `at`: `width` along the axis, `height` its radius.
    void Reset(Vector2 at, float width, float height);
    // Starts from a given outline instead (axis ends first and last, the wood below the axis). An
    // outline that does not start and end on the axis leaves the profile clear (false, logged).
    bool Restore(const ClipperLib::Path& outline);
    // Cuts `clipPolygon` out: the widest piece on the axis stays, every other piece flies off.
    ClipResult Clip(const ClipperLib::Path& clipPolygon);

    // The smoothed edge in mirrored form, without the two axis points.
    const std::vector<Vector2>& Edge() const { return edge_; }
    // Replaces the edge (a cached or loaded shape); the polygon stays as it is.
    void SetEdge(std::span<const Vector2> value);
    // Re-derives the edge from the polygon.
    void ReverseSimplify() { ExtractEdge(); }
    // The polygon's outline without its axis ends, as floats in mirrored form; simplified like the
    // edge but not smoothed. Empty when there is no polygon.
    std::vector<Vector2> Points() const;
    // The polygon, axis ends first and last; empty after a cut that left nothing.
    const ClipperLib::Path& Polygon() const { return polygon_; }

    // Fewer than 2 edge points: nothing to turn.
    bool IsClear() const { return edge_.size() < 2; }
    // The last edge derived from the polygon had no outline to turn (a written edge leaves this).
    bool CutAway() const { return cutAway_; }

    // The collider outline of the edge: edge points mirrored back, closed down to the axis at both
    // ends. Empty for an edge of fewer than 2 points.
    void BuildColliderPoints(std::vector<Vector2>& out) const;

    // Wood thinner than this at an end, left by a tip that only just passed the axis, is cut off.
    static constexpr float kNeedleRadius = 0.08f;

private:
    // Edge from polygon: simplify (the polygon takes the simplified form), smooth, mirror. The
    // first `keepFront` and last `keepBack` vertices are simplified already and stay as they are.
    void ExtractEdge(size_t keepFront = 0, size_t keepBack = 0);
    // Replaces the polygon by the kept piece of `pieces`, its ends trimmed of needles, and lists
    // the others in `piecesOff`.
    void KeepMainPiece(ClipperLib::Paths& pieces, std::vector<DetachedPieceShape>& piecesOff);

    std::vector<Vector2> edge_;
    ClipperLib::Path polygon_;
    bool cutAway_ = true;
    // The edge was written rather than derived: the next cut derives it again even where the
    // polygon did not move.
    bool edgeWritten_ = false;

    // Reused between cuts so a drag allocates little per frame.
    ProfileCutter cutter_;
    std::vector<Vector2> scratchPoints_;
    std::vector<Vector2> scratchSmooth_;
    ClipperLib::Paths scratchPieces_;
    ClipperLib::Path previousPolygon_;
};

}  // namespace ws
