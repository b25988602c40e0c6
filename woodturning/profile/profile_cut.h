#pragma once
// One chisel cut of the half-profile, on integer polygons: the difference itself, and the sorting
// of what it leaves into the piece that stays on the lathe and the pieces that fly off.
//
// A profile polygon runs from its left axis end down along the wood to its right axis end; its
// closing side lies on the axis line. Nothing of the wood lies above that line.
#include <vector>

#include <polyclipping/clipper.hpp>

namespace ws {

class ProfileCutter {
public:
    // `profile` minus `clip` (non-zero fill) into `pieces`. Only the stretch of the profile around
    // the clip goes through the clipping library; the untouched outline on both sides is spliced
    // back on afterwards, so a cut costs the same on a long, finely turned profile as on a blank.
    // False when the library refused or threw (logged); `pieces` is then empty.
    bool Difference(const ClipperLib::Path& profile, const ClipperLib::Path& clip, ClipperLib::Paths& pieces);

    // The last Difference clipped a window only (for tests and benchmarks).
    bool lastWasWindowed() const { return lastWasWindowed_; }

private:
    bool Windowed(const ClipperLib::Path& profile, const ClipperLib::Path& clip, ClipperLib::Paths& pieces);

    std::vector<ClipperLib::cInt> suffixMin_;
    ClipperLib::Path window_;
    bool lastWasWindowed_ = false;
};

struct PieceSplit {
    struct Detached {
        int piece;
        int direction;  // +1: flies off towards +x
    };
    // Index of the piece that stays, or -1 when no piece has a side on the axis: the log is gone.
    int kept = -1;
    std::vector<Detached> detached;
    // Per piece: it has a side on the axis (and now starts and ends on it).
    std::vector<bool> onAxis;
};

// Sorts the pieces of a cut. Each piece's side on the axis line y = axisY is looked for
// explicitly (the clipping library may start a path anywhere) and the piece is turned to start at
// that side's left end and end at its right end, its other axis points dropped. The piece with the
// widest axis side stays (the first of equals); a piece with no side on the axis always flies off,
// towards +x when its leftmost point is not left of the kept piece's first point (or of
// `referenceX` when nothing stays). Holes (clockwise paths) are inside the wood where no one sees
// them, and are neither kept nor sent off.
PieceSplit SplitPieces(ClipperLib::Paths& pieces, ClipperLib::cInt axisY, ClipperLib::cInt referenceX);

// Cuts a kept piece's ends back to where the wood is `minDepth` thick. A rounded or pointed tip
// that only just passes the axis parts an end off but leaves a spike of wood tapering along the
// axis, which the lathe turns into a needle; the end is made flat at the first point of the
// outline that deep instead. `piece` runs from its left axis end to its right one, as SplitPieces
// leaves it; a piece that is nowhere that deep stays as it is.
void TrimAxisNeedles(ClipperLib::Path& piece, ClipperLib::cInt minDepth);

}  // namespace ws
