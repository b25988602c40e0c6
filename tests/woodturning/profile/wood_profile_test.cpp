#include <gtest/gtest.h>

#include <vector>

#include "geometry/polygon/clipper_extension.h"
#include "woodturning/profile/wood_profile.h"

namespace ws {
namespace {

using ClipperExtension::ToPolygon;
using ClipperLib::Path;

Path P(std::initializer_list<Vector2> points) {
    return ToPolygon(std::vector<Vector2>(points), false, false);
}

// A blank of 2 x 0.5 at the origin.
WoodProfile Blank() {
    WoodProfile profile;
    profile.Reset({0, 0}, 2, 0.5f);
    return profile;
}

TEST(WoodProfileTest, ACutSaysWhatItDid) {
    struct Case {
        const char* name;
        Path clip;
        bool changed, cleared;
        std::vector<int> directions;  // of the pieces off, in order
    } cases[] = {
        {"a notch", P({{-0.1f, -1}, {0.1f, -1}, {0.1f, -0.4f}, {-0.1f, -0.4f}}), true, false, {}},
        {"a slot parts off the right end",
         P({{0.35f, -1}, {0.45f, -1}, {0.45f, 0.1f}, {0.35f, 0.1f}}),
         true,
         false,
         {1}},
        {"a slot parts off the left end",
         P({{-0.45f, -1}, {-0.35f, -1}, {-0.35f, 0.1f}, {-0.45f, 0.1f}}),
         true,
         false,
         {-1}},
        {"all of it", P({{-2, -2}, {2, -2}, {2, 1}, {-2, 1}}), true, true, {}},
        {"all but a loose chip", P({{-2, -0.3f}, {2, -0.3f}, {2, 1}, {-2, 1}}), true, true, {1}},
        {"a sweep through the air",
         P({{-0.1f, -0.9f}, {0.1f, -0.9f}, {0.1f, -0.6f}, {-0.1f, -0.6f}}),
         false,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WoodProfile profile = Blank();
        const std::vector<Vector2> edgeBefore = profile.Edge();
        ClipResult result = profile.Clip(c.clip);
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.changed, c.changed);
        EXPECT_EQ(result.cleared, c.cleared);
        EXPECT_EQ(result.cleared, profile.IsClear());
        std::vector<int> directions;
        for (const DetachedPieceShape& piece : result.piecesOff) directions.push_back(piece.direction);
        EXPECT_EQ(directions, c.directions);
        if (!c.changed) {
            EXPECT_EQ(profile.Edge(), edgeBefore);
        }
    }
}

TEST(WoodProfileTest, PiecesOffCarryTheirTurnedOutline) {
    // A slot at x = 0.4 parts off the end from 0.45 to 1: on the axis, so its outline runs like
    // an edge, without the axis ends, at the blank's radius.
    WoodProfile profile = Blank();
    ClipResult slot = profile.Clip(P({{0.35f, -1}, {0.45f, -1}, {0.45f, 0.1f}, {0.35f, 0.1f}}));
    ASSERT_EQ(slot.piecesOff.size(), 1u);
    const std::vector<Vector2>& end = slot.piecesOff[0].edge;
    ASSERT_EQ(end.size(), 2u);
    EXPECT_NEAR(end.front().x, 0.45f, 1e-6f);
    EXPECT_NEAR(end.back().x, 1, 1e-6f);
    for (Vector2 p : end) EXPECT_NEAR(p.y, 0.5f, 1e-6f);

    // A chip that does not reach the axis goes all the way round, closed.
    profile = Blank();
    ClipResult chip = profile.Clip(P({{-2, -0.3f}, {2, -0.3f}, {2, 1}, {-2, 1}}));
    ASSERT_EQ(chip.piecesOff.size(), 1u);
    const std::vector<Vector2>& ring = chip.piecesOff[0].edge;
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring.front(), ring.back());
    EXPECT_NEAR(ring.front().x, -1, 1e-6f);
}

TEST(WoodProfileTest, RefusedCutsAndWrittenEdges) {
    // Nothing to cut: refused, and false as a condition.
    WoodProfile empty;
    ClipResult none = empty.Clip(P({{-2, -2}, {2, -2}, {2, 1}, {-2, 1}}));
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.changed);
    EXPECT_FALSE(none.cleared);

    // A written edge is not the polygon's: even a cut through the air derives it again.
    WoodProfile profile = Blank();
    const std::vector<Vector2> derived = profile.Edge();
    const std::vector<Vector2> written = {{-1, 0.3f}, {1, 0.3f}};
    profile.SetEdge(written);
    ClipResult miss = profile.Clip(P({{-0.1f, -0.9f}, {0.1f, -0.9f}, {0.1f, -0.6f}, {-0.1f, -0.6f}}));
    EXPECT_TRUE(miss.changed);
    EXPECT_EQ(profile.Edge(), derived);

    // An outline that does not close on the axis is no profile.
    EXPECT_FALSE(profile.Restore(P({{-1, 0}, {-1, -0.5f}, {1, -0.5f}, {1, -0.2f}})));
    EXPECT_TRUE(profile.IsClear());
    EXPECT_TRUE(profile.Polygon().empty());
}

}  // namespace
}  // namespace ws
