/*
 * Checks two parts that react to contacts in the physics world. One keeps a trigger circle in
 * another object's space and switches it along with the laser; the other waits at a set place
 * until a cutter reaches it, reports itself once and switches itself off. Contacts show up only
 * after physics steps, so the tests place objects, run Steps and then look. Plain state, such as
 * active flags and stored polygons, is read right after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "carving/board/collider2d_trigger.h"
#include "geometry/polygon/clipper_extension.h"
#include "laser/parts/laser_tool_contact_handler.h"
#include "laser/parts/narrow_angle_clipper.h"
#include "tests/engine/physics/physics_test_util.h"

namespace ws {
namespace {

using namespace testing_physics;
using LaserContactPartsTest = PhysicsFixture;

TEST_F(LaserContactPartsTest, ContactPointIsBuiltOffAndFollowsTheHandler) {
    GameObject& laser = Object("laser", {0, 0});
    GameObject& space = Object("space", {0, 0});
    auto& handler = laser.AddComponent<LaserToolContactHandler>();
    // Set before Initiate, which builds the point as a child of this transform.
    handler.targetSpaceTransform = &space.transform();
    handler.Initiate(0.25f);

    GameObject* point = handler.point();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->name(), "Clipper2D");
    EXPECT_EQ(point->transform().parent(), &space.transform());
    EXPECT_EQ(point->layer, physics.LayerToIndex("WoodTrigger"));
    EXPECT_FALSE(point->activeSelf()) << "built switched off";
    ASSERT_NE(handler.clipperRigidbody2D, nullptr);
    EXPECT_EQ(handler.clipperRigidbody2D->bodyType(), RigidbodyType2D::Kinematic);
    auto* circle = point->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isTrigger);
    EXPECT_EQ(circle->radius, 0.25f);
    EXPECT_EQ(handler.clipperTrigger, point->GetComponent<Collider2DTrigger>());

    // The point is not a child of the laser, so switching the laser off does not reach it through
    // the hierarchy. The handler has to pass it on: the point is on only while the handler is
    // enabled and the laser is active.
    struct Step {
        bool handlerEnabled, laserActive, pointActive;
    } steps[] = {{false, true, false},
                 {true, true, true},
                 {true, false, false},
                 {true, true, true},
                 {false, true, false}};
    for (const Step& s : steps) {
        handler.SetEnabled(s.handlerEnabled);
        laser.SetActive(s.laserActive);
        EXPECT_EQ(point->activeSelf(), s.pointActive)
            << "handler " << s.handlerEnabled << ", laser " << s.laserActive;
    }

    // The point lives in another space and may go first.
    handler.SetEnabled(true);
    // The point is a child of space and is destroyed with it. The handler then has to report null,
    // and a later SetEnabled must cope with the point being gone.
    world.DestroyImmediate(space);
    EXPECT_EQ(handler.point(), nullptr);
    handler.SetEnabled(false);
}

TEST_F(LaserContactPartsTest, ContactPointCountsTheBoardItTouches) {
    GameObject& laser = Object("laser", {0, 0});
    auto& handler = laser.AddComponent<LaserToolContactHandler>();
    handler.Initiate(0.5f);
    // The board overlaps the circle from the start, so the count of 0 below shows that the point
    // is off and not that it is out of reach.
    GameObject& board = Object("board", {0.3f, 0}, physics.LayerToIndex("Wood"));
    Box(board, {1, 1});
    Steps();
    EXPECT_EQ(handler.clipperTrigger->triggerCount, 0) << "off until the handler is enabled";
    // Going through false first makes the next call a real change, whatever state the handler
    // starts in.
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    Steps();
    EXPECT_EQ(handler.clipperTrigger->triggerCount, 1);
}

struct NarrowAngleClipperTest : PhysicsFixture {
    // Gets one entry for each OnTrigger call, so its size is the number of calls.
    std::vector<IClip*> heard;

    NarrowAngleClipper& Clipper() {
        GameObject& go = Object("narrow", {0, 0});
        auto& clipper = go.AddComponent<NarrowAngleClipper>();
        clipper.OnTrigger = [this](IClip& c) { heard.push_back(&c); };
        return clipper;
    }

    // Makes a kinematic circle of radius 0.2 that the tests move through its transform. The tag is
    // what separates a cutter from any other collider.
    GameObject& Cutter(const char* name, Vector2 at, const char* tag) {
        GameObject& go = Object(name, at);
        go.tag = tag;
        Body(go, RigidbodyType2D::Kinematic);
        go.AddComponent<CircleCollider2D>().radius = 0.2f;
        return go;
    }
};

TEST_F(NarrowAngleClipperTest, SetStoresReversedPolygonBoundsAndCircle) {
    NarrowAngleClipper& clipper = Clipper();
    const std::vector<Vector2> corner = {{1, 1}, {3, 1.5f}, {2, 4}};
    clipper.Set(corner, {5, 6}, 0.75f);

    EXPECT_EQ(clipper.GetVertices(), ClipperExtension::ToPolygon(corner, false, true));
    // Set stores the corners in reverse, so the last one given, (2, 4), becomes the first vertex,
    // converted to clipper integers.
    EXPECT_EQ(clipper.GetVertices().front(), ClipperExtension::ToVector2i(Vector2(2, 4)));
    // The bounds come from the corners as given. The position (5, 6) places the object and its
    // circle but does not shift them.
    EXPECT_EQ(clipper.GetBounds().lowerPoint, Vector2(1, 1));
    EXPECT_EQ(clipper.GetBounds().upperPoint, Vector2(3, 4));
    ASSERT_NE(clipper.circleCollider2D, nullptr);
    EXPECT_TRUE(clipper.circleCollider2D->isTrigger);
    EXPECT_EQ(clipper.circleCollider2D->radius, 0.75f);
    Vector3 at = clipper.transform().position();
    EXPECT_EQ(Vector2(at.x, at.y), Vector2(5, 6));
}

TEST_F(NarrowAngleClipperTest, OverlapsEveryBlockItsBoxDoesNotMiss) {
    NarrowAngleClipper& clipper = Clipper();
    clipper.Set({{1, 1}, {3, 1}, {3, 4}, {1, 4}}, {2, 2}, 0.5f);  // box (1,1)..(3,4)
    struct Case {
        Vector2 center;
        float size;
        bool overlapping;
    } cases[] = {
        {{2, 2}, 1, true},         // inside the box
        {{2, 2}, 10, true},        // the block holds the whole box
        {{0.5f, 2}, 1, true},      // its right edge meets the box's left edge
        {{0.4f, 2}, 1, false},     // just left of it
        {{4, 2}, 2, true},         // its left edge meets the box's right edge
        {{4.1f, 2}, 2, false},     // just right of it
        {{2, 0.4f}, 1, false},     // below
        {{2, 4.6f}, 1, false},     // above
        {{3.5f, 4.5f}, 1, true},   // corner to corner
        {{3.6f, 4.6f}, 1, false},  // past the corner
    };
    // The size is the full edge length: a block at (0.5, 2) of size 1 spans x from 0 to 1 and just
    // meets the box at x = 1, which counts as overlapping. At (0.4, 2) it ends at 0.9 and misses.
    // A block has to miss on only one axis to be ruled out.
    for (const Case& c : cases)
        EXPECT_EQ(clipper.CheckBlockOverlapping(c.center, c.size), c.overlapping)
            << "block at (" << c.center.x << ", " << c.center.y << ") of " << c.size;
}

TEST_F(NarrowAngleClipperTest, OnlyTheCutterSetsItOffAndOnlyOnce) {
    NarrowAngleClipper& clipper = Clipper();
    clipper.Set({{0, 0}, {1, 0}, {0, 1}}, {0, 0}, 0.5f);
    // At a distance of 0.1 it is well within the radii 0.5 + 0.2, so only its tag keeps the
    // clipper from firing.
    Cutter("finger", {0.1f, 0}, "Untagged");
    Steps(2);
    EXPECT_TRUE(heard.empty()) << "an untagged collider is ignored";
    EXPECT_TRUE(clipper.gameObject().activeSelf());

    // Two cutters arriving in the same step still hand the cut over once.
    GameObject& first = Cutter("first", {5, 0}, "Clipper");
    GameObject& second = Cutter("second", {5, 0.1f}, "Clipper");
    Steps();
    first.transform().SetPosition({0.2f, 0, 0});
    second.transform().SetPosition({-0.2f, 0, 0});
    Steps(3);
    // The first contact has to block the second, even though both circles overlap the clipper. The
    // assert also guards the read of heard[0] below.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], &clipper);
    EXPECT_FALSE(clipper.gameObject().activeSelf());
}

}  // namespace
}  // namespace ws
