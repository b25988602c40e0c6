#include "woodturning/profile/profile_cut.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

constexpr const char* kWhat = "WoodShapeController.Clip";

bool Same(const IntPoint& a, const IntPoint& b) {
    return a.X == b.X && a.Y == b.Y;
}

// Index of the point of `path` that comes right before `to` and equals `from`, or -1.
int FindStep(const Path& path, const IntPoint& from, const IntPoint& to) {
    size_t n = path.size();
    for (size_t i = 0; i < n; ++i)
        if (Same(path[i], from) && Same(path[(i + 1) % n], to)) return static_cast<int>(i);
    return -1;
}

// Replaces the point at `at` by profile[first ... last).
void Splice(Path& path, int at, const Path& profile, size_t first, size_t last) {
    auto pos = path.erase(path.begin() + at);
    path.insert(pos, profile.begin() + static_cast<std::ptrdiff_t>(first),
                profile.begin() + static_cast<std::ptrdiff_t>(last));
}

// The point of a -> b at `depth` below the axis, for a depth between theirs.
IntPoint AtDepth(const IntPoint& a, const IntPoint& b, cInt axisY, cInt depth) {
    const double da = static_cast<double>(axisY - a.Y), db = static_cast<double>(axisY - b.Y);
    const double t = (static_cast<double>(depth) - da) / (db - da);
    return IntPoint(a.X + static_cast<cInt>(std::llround(t * static_cast<double>(b.X - a.X))), axisY - depth);
}

}  // namespace

bool ProfileCutter::Difference(const Path& profile, const Path& clip, Paths& pieces) {
    lastWasWindowed_ = Windowed(profile, clip, pieces);
    if (lastWasWindowed_) return true;
    return ClipperExtension::Execute(ClipperLib::ctDifference, profile, clip, pieces, ClipperLib::pftNonZero,
                                     ClipperLib::pftNonZero, kWhat);
}

// The profile splits into three at two vertical lines: left of x = xa, the window between, and
// right of x = xb. It may split there when the line from the profile's vertex at xa up to the axis
// meets no other part of the outline, which holds when every vertex before it lies further left
// and every vertex after it further right (likewise at xb). With the clip strictly between the
// two lines, the cut only changes the window; the outline outside it is spliced back in place of
// the window's two axis corners. Anything unusual falls back to clipping the whole profile.
bool ProfileCutter::Windowed(const Path& profile, const Path& clip, Paths& pieces) {
    const size_t n = profile.size();
    if (n < 4 || clip.empty()) return false;
    const cInt axisY = profile.front().Y;
    if (profile.back().Y != axisY || profile.front().X >= profile.back().X) return false;

    cInt clipMinX = std::numeric_limits<cInt>::max(), clipMaxX = std::numeric_limits<cInt>::min();
    for (const IntPoint& p : clip) {
        clipMinX = std::min(clipMinX, p.X);
        clipMaxX = std::max(clipMaxX, p.X);
    }

    suffixMin_.resize(n + 1);
    suffixMin_[n] = std::numeric_limits<cInt>::max();
    for (size_t i = n; i-- > 0;) {
        if (profile[i].Y > axisY) return false;
        suffixMin_[i] = std::min(suffixMin_[i + 1], profile[i].X);
    }

    // a: the last split vertex left of the clip; b: the first one right of it.
    size_t a = 0, b = n - 1;
    cInt prefixMax = profile[0].X;
    for (size_t i = 1; i + 1 < n; ++i) {
        const IntPoint& p = profile[i];
        bool splits = p.X > prefixMax && p.X < suffixMin_[i + 1] && p.Y < axisY;
        prefixMax = std::max(prefixMax, p.X);
        if (!splits) continue;
        if (p.X < clipMinX) {
            a = i;
        } else if (p.X > clipMaxX) {
            b = i;
            break;
        }
    }
    if (a == 0 && b == n - 1) return false;

    const IntPoint leftTop(profile[a].X, axisY), rightTop(profile[b].X, axisY);
    window_.clear();
    if (a > 0) window_.push_back(leftTop);
    window_.insert(window_.end(), profile.begin() + static_cast<std::ptrdiff_t>(a),
                   profile.begin() + static_cast<std::ptrdiff_t>(b + 1));
    if (b < n - 1) window_.push_back(rightTop);

    if (!ClipperExtension::Execute(ClipperLib::ctDifference, window_, clip, pieces, ClipperLib::pftNonZero,
                                   ClipperLib::pftNonZero, kWhat))
        return false;

    // The window's vertical sides are untouched, so exactly one piece holds each of them.
    if (a > 0) {
        Path* found = nullptr;
        int at = -1;
        for (Path& piece : pieces)
            if ((at = FindStep(piece, leftTop, profile[a])) >= 0) {
                found = &piece;
                break;
            }
        if (!found) return false;
        Splice(*found, at, profile, 0, a);
    }
    if (b < n - 1) {
        Path* found = nullptr;
        int at = -1;
        for (Path& piece : pieces) {
            int from = FindStep(piece, profile[b], rightTop);
            if (from >= 0) {
                found = &piece;
                at = (from + 1) % static_cast<int>(piece.size());
                break;
            }
        }
        if (!found) return false;
        Splice(*found, at, profile, b + 1, n);
    }
    return true;
}

PieceSplit SplitPieces(Paths& pieces, cInt axisY, cInt referenceX) {
    PieceSplit split;
    split.onAxis.assign(pieces.size(), false);
    std::vector<bool> hole(pieces.size(), false);
    cInt bestSpan = -1;

    for (size_t k = 0; k < pieces.size(); ++k) {
        Path& piece = pieces[k];
        const size_t n = piece.size();
        if (n < 3 || !ClipperLib::Orientation(piece)) {
            hole[k] = true;
            continue;
        }
        // The longest run of consecutive edges on the axis line: from its start s to its end e.
        size_t bestStart = 0, bestEnd = 0;
        cInt span = -1;
        for (size_t s = 0; s < n; ++s) {
            size_t prev = (s + n - 1) % n;
            bool startsRun =
                piece[s].Y == axisY && piece[(s + 1) % n].Y == axisY && !(piece[prev].Y == axisY);
            if (!startsRun) continue;
            size_t e = (s + 1) % n;
            while (piece[(e + 1) % n].Y == axisY && (e + 1) % n != s) e = (e + 1) % n;
            cInt runSpan = piece[s].X > piece[e].X ? piece[s].X - piece[e].X : piece[e].X - piece[s].X;
            if (runSpan > span) {
                span = runSpan;
                bestStart = s;
                bestEnd = e;
            }
        }
        if (span < 0) continue;
        // Start at the run's end and stop at its start: the run becomes the closing side. The
        // wood lies below the axis and the piece runs counter-clockwise, so that is left to right.
        Path turned;
        turned.reserve(n);
        for (size_t i = bestEnd;; i = (i + 1) % n) {
            turned.push_back(piece[i]);
            if (i == bestStart) break;
        }
        piece.swap(turned);
        split.onAxis[k] = true;
        if (span > bestSpan) {
            bestSpan = span;
            split.kept = static_cast<int>(k);
        }
    }

    cInt keptX = split.kept >= 0 ? pieces[static_cast<size_t>(split.kept)].front().X : referenceX;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (hole[k] || static_cast<int>(k) == split.kept) continue;
        cInt minX = std::numeric_limits<cInt>::max();
        for (const IntPoint& p : pieces[k]) minX = std::min(minX, p.X);
        split.detached.push_back({static_cast<int>(k), minX - keptX >= 0 ? 1 : -1});
    }
    return split;
}

void TrimAxisNeedles(Path& piece, cInt minDepth) {
    const size_t n = piece.size();
    if (n < 4) return;
    const cInt axisY = piece.front().Y;
    auto deep = [&](const IntPoint& p) { return axisY - p.Y >= minDepth; };
    size_t first = 1, last = n - 2;
    while (first <= last && !deep(piece[first])) ++first;
    if (first > last) return;
    while (!deep(piece[last])) --last;
    // An end whose first point is deep enough is a wall or a straight taper: nothing to trim.
    if (first == 1 && last == n - 2) return;

    Path trimmed;
    trimmed.reserve(last - first + 5);
    if (first == 1) {
        trimmed.push_back(piece[0]);
    } else {
        // The axis point under the place the outline gets deep enough, and that place.
        const IntPoint in = AtDepth(piece[first - 1], piece[first], axisY, minDepth);
        trimmed.push_back(IntPoint(in.X, axisY));
        if (!(in.X == piece[first].X && in.Y == piece[first].Y)) trimmed.push_back(in);
    }
    trimmed.insert(trimmed.end(), piece.begin() + static_cast<std::ptrdiff_t>(first),
                   piece.begin() + static_cast<std::ptrdiff_t>(last + 1));
    if (last == n - 2) {
        trimmed.push_back(piece[n - 1]);
    } else {
        const IntPoint out = AtDepth(piece[last + 1], piece[last], axisY, minDepth);
        if (!(out.X == piece[last].X && out.Y == piece[last].Y)) trimmed.push_back(out);
        trimmed.push_back(IntPoint(out.X, axisY));
    }
    piece.swap(trimmed);
}

}  // namespace ws
