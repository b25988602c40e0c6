/*
 * Turns cuts on an integer half-profile into a new outline, a smoothed edge and a list of the
 * pieces that came off. Reset and Restore fill the polygon, Clip subtracts from it, and
 * ExtractEdge then thins the polygon itself before rounding its corners into the mirrored edge.
 * The polygon is the master copy: an edge written by SetEdge lasts only until the next derivation.
 * Clip holds the old polygon beside the new one, since comparing them shows which vertices need no
 * thinning.
 */
#include "woodturning/profile/wood_profile.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/math/simplify.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/profile/profile_edge.h"

namespace ws {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// Its own inverse, so one function leads into edge form and back: (2, -1) becomes (2, 1), then (2,
// -1) again.
Vector2 Mirror(Vector2 p) {
    return {p.x, -p.y};
}

bool SamePoint(const IntPoint& a, const IntPoint& b) {
    return a.X == b.X && a.Y == b.Y;
}

std::vector<Vector2> PieceEdge(const Path& piece, bool onAxis) {
    std::vector<Vector2> out;
    if (onAxis) {
        for (size_t i = 1; i + 1 < piece.size(); ++i)
            out.push_back(Mirror(ClipperExtension::ToVector2(piece[i])));
        return out;
    }
    // A loose chip starts from its leftmost point.
    auto left = std::min_element(piece.begin(), piece.end(),
                                 [](const IntPoint& a, const IntPoint& b) { return a.X < b.X; });
    size_t start = static_cast<size_t>(left - piece.begin());
    // Runs one step past the last vertex so the start comes again and closes the loop: 4 points
    // with start 2 give 2, 3, 0, 1, 2. The modulo needs at least one point.
    for (size_t k = 0; k <= piece.size(); ++k)
        out.push_back(Mirror(ClipperExtension::ToVector2(piece[(start + k) % piece.size()])));
    return out;
}

}  // namespace

void WoodProfile::Reset(Vector2 at, float w, float h) {
    // Left axis end, down, along, and up to the right axis end, the order the cutter and
    // ExtractEdge rely on. At (0, 0) with w = 4 and h = 1: (-2, 0), (-2, -1), (2, -1), (2, 0).
    polygon_ = {ClipperExtension::ToVector2i(Vector2(at.x - w / 2, at.y)),
                ClipperExtension::ToVector2i(Vector2(at.x - w / 2, at.y - h)),
                ClipperExtension::ToVector2i(Vector2(at.x + w / 2, at.y - h)),
                ClipperExtension::ToVector2i(Vector2(at.x + w / 2, at.y))};
    ExtractEdge();
}

bool WoodProfile::Restore(const Path& outline) {
    polygon_ = outline;
    // The size is tested first because front() and back() need a point to read. The ends are
    // compared with each other, as later cuts take the axis height from the first vertex.
    bool usable = outline.size() >= 2 && outline.front().Y == outline.back().Y;
    if (!usable) {
        Log::Warning("WoodShapeController: a profile of " + std::to_string(outline.size()) +
                     " points that does not start and end on the axis; the log is clear");
        polygon_.clear();
    }
    ExtractEdge();
    return usable;
}

ClipResult WoodProfile::Clip(const Path& clipPolygon) {
    ClipResult result;
    if (polygon_.empty()) return result;
    if (!cutter_.Difference(polygon_, clipPolygon, scratchPieces_)) return result;
    result.accepted = true;
    // Copied before KeepMainPiece swaps the polygon away; the comparisons below need both.
    previousPolygon_ = polygon_;
    KeepMainPiece(scratchPieces_, result.piecesOff);
    // A sweep through the air leaves the outline as it was, and so the edge.
    if (polygon_ == previousPolygon_ && result.piecesOff.empty() && !edgeWritten_) {
        result.cleared = cutAway_;
        return result;
    }
    // Only the stretch the chisel changed is simplified again: the rest is simplified already,
    // and thinning it once more on every cut would let wood far from the chisel creep.
    size_t n = polygon_.size(), m = previousPolygon_.size();
    size_t front = 0, back = 0;
    while (front < n && front < m && SamePoint(polygon_[front], previousPolygon_[front])) ++front;
    // Bounded by what the front run left over, so no vertex is counted from both ends and front +
    // back stays within n and m.
    while (back < n - front && back < m - front &&
           SamePoint(polygon_[n - 1 - back], previousPolygon_[m - 1 - back]))
        ++back;
    ExtractEdge(front, back);
    result.changed = true;
    result.cleared = cutAway_;
    return result;
}

void WoodProfile::KeepMainPiece(Paths& pieces, std::vector<DetachedPieceShape>& piecesOff) {
    // The old left end supplies the axis height, and its x decides the flight direction if nothing
    // stays. Clip has already ruled out an empty polygon.
    const IntPoint axisEnd = polygon_.front();
    PieceSplit split = SplitPieces(pieces, axisEnd.Y, axisEnd.X);
    for (const PieceSplit::Detached& d : split.detached) {
        const auto at = static_cast<size_t>(d.piece);
        piecesOff.push_back({PieceEdge(pieces[at], split.onAxis[at]), d.direction});
    }
    if (split.kept < 0) {
        if (!pieces.empty() && !split.detached.empty())
            Log::Info("WoodShapeController: no wood is left on the axis; the log is clear");
        polygon_.clear();
        return;
    }
    // Trimming has to follow the split, which turns the piece to run from axis end to axis end.
    // The radius is scaled to the polygon's integer units first.
    polygon_.swap(pieces[static_cast<size_t>(split.kept)]);
    TrimAxisNeedles(polygon_, static_cast<ClipperLib::cInt>(kNeedleRadius * ClipperExtension::float2int64));
}

void WoodProfile::ExtractEdge(size_t keepFront, size_t keepBack) {
    edge_.clear();
    // Assumed until an outline is found, so both early returns below leave the profile marked as
    // cut away.
    cutAway_ = true;
    edgeWritten_ = false;
    const size_t n = polygon_.size();
    if (n <= 3) return;
    // When the kept runs cover every vertex there is nothing to thin, and only the edge is derived
    // again, as after a written edge and a cut that missed.
    if (keepFront + keepBack < n) {
        // Simplify from the last kept vertex in front to the first kept one behind.
        size_t first = keepFront > 0 ? keepFront - 1 : 0;
        // With n = 12, keepFront = 4 and keepBack = 5 the window is vertices 3 to 7; its ends are
        // kept ones that anchor the changed stretch.
        size_t last = keepBack > 0 ? n - keepBack : n - 1;
        scratchPoints_.clear();
        for (size_t i = first; i <= last; ++i)
            scratchPoints_.push_back(ClipperExtension::ToVector2(polygon_[i]));
        std::vector<int> kept = SimplifyIndices(scratchPoints_, ProfileEdge::kSimplifyTolerance);
        // Compact the kept vertices in place; the ones behind `last` close up after them.
        size_t out = first;
        for (int k : kept) polygon_[out++] = polygon_[first + static_cast<size_t>(k)];
        polygon_.erase(polygon_.begin() + static_cast<std::ptrdiff_t>(out),
                       polygon_.begin() + static_cast<std::ptrdiff_t>(last + 1));
    }
    // The window's points are done with, so the buffer now takes the whole outline: the edge was
    // cleared and has to be smoothed from end to end.
    ClipperExtension::ToVector2List(polygon_, false, false, scratchPoints_);
    ProfileEdge::SmoothPoints(scratchPoints_, scratchSmooth_);
    // A profile thinned down to its two axis ends has no outline left to turn.
    if (scratchPoints_.size() < 3) return;
    edge_.reserve(scratchPoints_.size());
    for (size_t i = 1; i + 1 < scratchPoints_.size(); ++i) edge_.push_back(Mirror(scratchPoints_[i]));
    cutAway_ = false;
}

void WoodProfile::SetEdge(std::span<const Vector2> value) {
    edge_.assign(value.begin(), value.end());
    // Makes the next accepted cut derive the edge even if the chisel met no wood. Until then the
    // edge and polygon may describe different shapes.
    edgeWritten_ = true;
}

std::vector<Vector2> WoodProfile::Points() const {
    std::vector<Vector2> out;
    for (size_t i = 1; i + 1 < polygon_.size(); ++i)
        out.push_back(Mirror(ClipperExtension::ToVector2(polygon_[i])));
    return out;
}

void WoodProfile::BuildColliderPoints(std::vector<Vector2>& out) const {
    out.clear();
    if (edge_.size() < 2) return;
    out.reserve(edge_.size() + 2);
    // The end faces drop straight to y = 0: an edge (-1, 0.5), (1, 0.5) gives (-1, 0), (-1, -0.5),
    // (1, -0.5), (1, 0).
    out.push_back({edge_.front().x, 0});
    for (Vector2 p : edge_) out.push_back(Mirror(p));
    out.push_back({edge_.back().x, 0});
}

}  // namespace ws
