/*
 * Checks cutting a half-profile below the axis y = 0, using a full Clipper difference as the
 * reference for the windowed cutter. Outlines are built from float points and converted to integer
 * paths, so results are compared in Clipper's integer coordinates. The random run chains the
 * steps: a cut yields pieces, SplitPieces picks the one that stays, and that piece is the profile
 * of the next cut. Splitting and needle trimming are also tested alone on hand-written pieces, and
 * both rewrite the paths they are given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/random.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/profile/profile_cut.h"

namespace ws {
namespace {

using ClipperExtension::ToPolygon;
using ClipperLib::Path;
using ClipperLib::Paths;

// Inputs and expected outlines both pass through this conversion, so equal literals give equal
// integers and paths can be compared with EXPECT_EQ.
Path P(std::initializer_list<Vector2> points) {
    return ToPolygon(std::vector<Vector2>(points), false, false);
}

// A turned half-profile from x = -1 to 1 with `count` outline points on a wave below the axis.
Path WavyProfile(int count) {
    // The axis ends are added outside the loop, so x = -1 and x = 1 each occur twice and form
    // upright end walls. `count` must be at least 2, since the step divides by count - 1.
    std::vector<Vector2> points = {{-1, 0}};
    for (int i = 0; i < count; ++i) {
        float x = -1 + 2.0f * static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({x, -0.4f - 0.06f * std::sin(static_cast<float>(i) * 0.7f)});
    }
    points.push_back({1, 0});
    return ToPolygon(points, false, false);
}

// A chisel-sized quad centred on `at`, tilted.
Path Chisel(Vector2 at, float size = 0.08f) {
    return P({at + Vector2(-size, -size * 2), at + Vector2(size, -size * 1.5f),
              at + Vector2(size * 0.8f, size), at + Vector2(-size, size * 0.7f)});
}

// Areas are signed: a hole runs opposite to its outer path and so subtracts. Dividing by 1e12
// undoes a scale of a million integer steps per unit, squared.
double AreaOf(const Paths& paths) {
    double sum = 0;
    for (const Path& p : paths) sum += ClipperLib::Area(p);
    return sum / 1e12;
}

// Area where the two results disagree.
double Disagreement(const Paths& a, const Paths& b) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptClip, true);
    Paths x;
    c.Execute(ClipperLib::ctXor, x, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return std::abs(AreaOf(x));
}

Paths FullClip(const Path& profile, const Path& clip) {
    Paths out;
    ClipperExtension::Execute(ClipperLib::ctDifference, profile, clip, out, ClipperLib::pftNonZero,
                              ClipperLib::pftNonZero, "test");
    return out;
}

TEST(ProfileCutTest, WindowedCutMatchesClippingTheWholeProfile) {
    const Path wavy = WavyProfile(60);
    // An overhang: the outline turns back left under itself, so no clean split exists near it.
    const Path overhang = P({{-1, 0},
                             {-1, -0.5f},
                             {0, -0.5f},
                             {0.2f, -0.3f},
                             {-0.2f, -0.2f},
                             {0.5f, -0.1f},
                             {0.6f, -0.5f},
                             {1, -0.5f},
                             {1, 0}});
    // `profile` is a reference to one of the outlines above, which outlive the table. `windowed`
    // pins down which route the cutter must take, because both routes should give the same area.
    struct Case {
        const char* name;
        const Path& profile;
        Path clip;
        bool windowed;
        size_t pieces;  // 0: not checked
    } cases[] = {
        {"middle", wavy, Chisel({0.1f, -0.42f}), true, 1},
        {"left end", wavy, Chisel({-0.98f, -0.4f}), true, 1},
        {"right end", wavy, Chisel({0.99f, -0.45f}), true, 1},
        {"through to the axis", wavy, P({{0.3f, -1}, {0.4f, -1}, {0.4f, 0.2f}, {0.3f, 0.2f}}), true, 2},
        {"missing the wood", wavy, Chisel({0.2f, -0.9f}), true, 1},
        {"wider than the log", wavy, P({{-2, -0.6f}, {2, -0.6f}, {2, -0.3f}, {-2, -0.3f}}), false, 1},
        {"under the overhang", overhang, Chisel({0.3f, -0.35f}, 0.03f), true, 0},
        {"across the overhang", overhang,
         P({{-0.5f, -0.6f}, {0.65f, -0.6f}, {0.65f, -0.25f}, {-0.5f, -0.25f}}), false, 0},
    };
    for (const Case& c : cases) {
        // A new cutter for each case keeps one case from influencing the next.
        ProfileCutter cutter;
        Paths pieces;
        ASSERT_TRUE(cutter.Difference(c.profile, c.clip, pieces)) << c.name;
        EXPECT_EQ(cutter.lastWasWindowed(), c.windowed) << c.name;
        if (c.pieces) {
            EXPECT_EQ(pieces.size(), c.pieces) << c.name;
        }
        Paths full = FullClip(c.profile, c.clip);
        // 1e-9 is 1000 square integer steps, which leaves room for crossing points rounded to the
        // grid.
        EXPECT_NEAR(AreaOf(pieces), AreaOf(full), 1e-9) << c.name;
        EXPECT_LT(Disagreement(pieces, full), 1e-9) << c.name;
    }
}

TEST(ProfileCutTest, ALongRunOfRandomCutsStaysWithTheFullClip) {
    Random random(11);
    Path profile = WavyProfile(200);
    ProfileCutter cutter;
    int windowed = 0;
    for (int i = 0; i < 150; ++i) {
        // The top of a chisel reaches at most -0.15 + 0.1 = -0.05, so a strip of wood along the
        // axis survives every cut and there is always a piece to keep.
        Vector2 at{random.Range(-1.1f, 1.1f), random.Range(-0.55f, -0.15f)};
        Path clip = Chisel(at, random.Range(0.01f, 0.1f));
        Paths pieces;
        ASSERT_TRUE(cutter.Difference(profile, clip, pieces));
        windowed += cutter.lastWasWindowed();
        // The reference starts from the same profile as the cut, so each comparison covers one cut
        // and no drift adds up.
        Paths full = FullClip(profile, clip);
        ASSERT_LT(Disagreement(pieces, full), 1e-9) << "cut " << i;
        // This comes after the comparison because SplitPieces may rewrite the kept path.
        PieceSplit split = SplitPieces(pieces, 0, profile.front().X);
        // Must stop the test here: -1 cast to size_t would index far outside `pieces`.
        ASSERT_GE(split.kept, 0) << "cut " << i;
        profile = pieces[static_cast<size_t>(split.kept)];
    }
    // Without this the test would also pass if the cutter fell back to the full clip every time.
    EXPECT_GT(windowed, 100);
}

TEST(ProfileCutTest, PiecesAreSortedByTheirOwnAxisSide) {
    // Counter-clockwise pieces below the axis y = 0, written starting anywhere.
    const Path wide = P({{0.5f, -0.5f}, {1, -0.5f}, {1, 0}, {-0.4f, 0}, {-0.4f, -0.5f}});
    const Path narrowRight = P({{1.2f, 0}, {1.2f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0}});
    const Path narrowLeft = P({{-0.9f, -0.5f}, {-0.6f, -0.5f}, {-0.6f, 0}, {-0.9f, 0}});
    // 6 wide against 0.3 for narrowRight, but its top is at y = -1: only length on the axis counts
    // towards staying.
    const Path bigChip = P({{-3, -3}, {3, -3}, {3, -1}, {-3, -1}});
    // Runs clockwise, unlike the others. It is neither kept nor reported as detached, yet still
    // holds its index, so narrowLeft is kept as 1.
    const Path hole = P({{0, -0.3f}, {0, -0.2f}, {0.1f, -0.2f}, {0.1f, -0.3f}});
    // An axis side with a point in its middle, and the path starting on it.
    const Path splitSide = P({{0.2f, 0}, {-0.5f, 0}, {-0.5f, -0.5f}, {0.6f, -0.5f}, {0.6f, 0}});
    struct Case {
        const char* name;
        Paths pieces;
        int kept;
        std::vector<int> directions;  // of the detached pieces, in order
        Path keptPath;
    } cases[] = {
        {"turned to its axis ends",
         {wide},
         0,
         {},
         P({{-0.4f, 0}, {-0.4f, -0.5f}, {0.5f, -0.5f}, {1, -0.5f}, {1, 0}})},
        {"widest stays", {narrowLeft, wide, narrowRight}, 1, {-1, 1}, {}},
        {"a chip never stays", {bigChip, narrowRight}, 1, {-1}, {}},
        {"nothing on the axis", {bigChip}, -1, {-1}, {}},
        {"holes are left alone", {hole, narrowLeft}, 1, {}, {}},
        {"axis points in between go",
         {splitSide},
         0,
         {},
         P({{-0.5f, 0}, {-0.5f, -0.5f}, {0.6f, -0.5f}, {0.6f, 0}})},
    };
    // Not const, since the kept path is turned in place to run from its left axis end to its right
    // one.
    for (Case& c : cases) {
        PieceSplit split = SplitPieces(c.pieces, 0, 0);
        EXPECT_EQ(split.kept, c.kept) << c.name;
        std::vector<int> directions;
        for (const PieceSplit::Detached& d : split.detached) directions.push_back(d.direction);
        EXPECT_EQ(directions, c.directions) << c.name;
        if (!c.keptPath.empty()) {
            EXPECT_EQ(c.pieces[static_cast<size_t>(split.kept)], c.keptPath) << c.name;
        }
        if (split.kept >= 0) {
            const Path& kept = c.pieces[static_cast<size_t>(split.kept)];
            EXPECT_EQ(kept.front().Y, 0) << c.name;
            EXPECT_EQ(kept.back().Y, 0) << c.name;
            EXPECT_LT(kept.front().X, kept.back().X) << c.name;
        }
    }
}

TEST(ProfileCutTest, NeedlesAtTheEndsAreTrimmedAndWallsAndTapersStay) {
    // Pieces from the left axis end to the right one, the wood below the axis y = 0; trimmed where
    // the wood is 0.1 thick.
    const auto minDepth = static_cast<ClipperLib::cInt>(0.1f * ClipperExtension::float2int64);
    // In the right spike the wood passes 0.1 between (1, -0.3) and (1.1, -0.05), 0.2 / 0.25 = 0.8
    // of the way, so x = 1.08 and a wall drops to the axis there. A piece thinner than the limit
    // throughout is left whole instead of vanishing.
    struct Case {
        const char* name;
        Path piece;
        Path trimmed;
    } cases[] = {
        {"walls at both ends",
         P({{-1, 0}, {-1, -1}, {1, -1}, {1, 0}}),
         P({{-1, 0}, {-1, -1}, {1, -1}, {1, 0}})},
        {"straight tapers to the axis",
         P({{-1.5f, 0}, {-1, -1}, {1, -1}, {1.5f, 0}}),
         P({{-1.5f, 0}, {-1, -1}, {1, -1}, {1.5f, 0}})},
        // What a rounded tip leaves when its top only just passed the axis: the last stretch of
        // its arc runs nearly along the axis.
        {"a spike at the right end",
         P({{-1, 0}, {-1, -1}, {1, -1}, {1, -0.3f}, {1.1f, -0.05f}, {1.3f, 0}}),
         P({{-1, 0}, {-1, -1}, {1, -1}, {1, -0.3f}, {1.08f, -0.1f}, {1.08f, 0}})},
        {"spikes at both ends",
         P({{-1.4f, 0}, {-1.2f, -0.05f}, {-1, -0.15f}, {1, -0.15f}, {1.2f, -0.05f}, {1.4f, 0}}),
         P({{-1.1f, 0}, {-1.1f, -0.1f}, {-1, -0.15f}, {1, -0.15f}, {1.1f, -0.1f}, {1.1f, 0}})},
        {"nowhere that thick",
         P({{-1, 0}, {-1, -0.05f}, {1, -0.05f}, {1, 0}}),
         P({{-1, 0}, {-1, -0.05f}, {1, -0.05f}, {1, 0}})},
    };
    for (Case& c : cases) {
        TrimAxisNeedles(c.piece, minDepth);
        // Stops on a size mismatch, as the loop indexes both paths together.
        ASSERT_EQ(c.piece.size(), c.trimmed.size()) << c.name;
        for (size_t i = 0; i < c.piece.size(); ++i) {
            // Two integer steps of slack, because the cut point is interpolated and rounded.
            EXPECT_NEAR(c.piece[i].X, c.trimmed[i].X, 2) << c.name << " point " << i;
            EXPECT_NEAR(c.piece[i].Y, c.trimmed[i].Y, 2) << c.name << " point " << i;
        }
    }
}

}  // namespace
}  // namespace ws
