/*
 * Runs small scenes through the physics world and checks what comes back to transforms and
 * components. A test builds objects, advances with Steps, then reads positions, velocities or the
 * events a Journal component has recorded. Transforms flow into bodies before a step and body
 * motion flows back after it, so a first Steps call is often needed to create the bodies before a
 * move can be tested. Journal's Take returns what was heard and empties the list, so each
 * expectation covers only the events since the previous Take. Enter and stay events come from
 * steps, while disabling a collider or deactivating an object sends exits at once.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_util.h"

namespace ws {
namespace {

using namespace testing_physics;
using Strings = std::vector<std::string>;

using Physics2DTest = PhysicsFixture;

TEST_F(Physics2DTest, DynamicBoxComesToRestOnStaticBox) {
    GameObject& ground = Object("ground", {0, 0});
    Box(ground, {10, 1});
    GameObject& crate = Object("crate", {0.3f, 3});
    // Object places things in the plane only, so the depth of 2 is set through the transform; the
    // step must leave it alone.
    crate.transform().SetPosition({0.3f, 3, 2});
    Rigidbody2D& rb = Body(crate, RigidbodyType2D::Dynamic);
    Box(crate, {1, 1});

    // Three seconds give the crate time to fall, settle and go to sleep. It rests with its centre
    // at 1.0, half the ground's height plus half its own.
    Steps(150);
    Vector3 p = crate.transform().position();
    EXPECT_NEAR(p.y, 1.0f, 0.03f) << "resting on the ground's top face";
    EXPECT_NEAR(p.x, 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 2.0f) << "depth is the game's, not the physics'";
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-2f);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(ground.transform().position(), Vector3(0)) << "static bodies never write back";
}

TEST_F(Physics2DTest, SpinIsWrittenToTheTransformKeepingItsTilt) {
    physics.SetGravity({0, 0});
    GameObject& wheel = Object("wheel", {0, 0});
    // The tilt about x is something a 2D body cannot represent, so writing the spin back must
    // change z alone and keep the 30 degrees.
    wheel.transform().SetEulerAngles({30, 0, 0});
    Rigidbody2D& rb = Body(wheel, RigidbodyType2D::Dynamic);
    wheel.AddComponent<CircleCollider2D>();
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity(90);
    Steps(50);  // one second
    Vector3 e = wheel.transform().eulerAngles();
    EXPECT_NEAR(rb.rotation(), 90.0f, 0.5f);
    // The body's rotation is brought into one turn before it is compared with the Euler angle.
    EXPECT_NEAR(e.z, Repeat360(rb.rotation()), 0.05f);
    EXPECT_NEAR(e.x, 30.0f, 0.05f);
}

TEST_F(Physics2DTest, MovedTransformTeleportsStaticAndDynamicBodies) {
    physics.SetGravity({0, 0});
    GameObject& wall = Object("wall", {0, 0});
    auto& wallBox = Box(wall, {1, 1});
    GameObject& puck = Object("puck", {5, 0});
    Rigidbody2D& rb = Body(puck, RigidbodyType2D::Dynamic);
    puck.AddComponent<CircleCollider2D>();
    // The bodies have to exist before the moves below; otherwise the new positions would merely be
    // where they are created.
    Steps();
    wall.transform().SetPosition({-3, 1, 0});
    puck.transform().SetPosition({7, 2, 0});
    Steps();
    // The wall has no Rigidbody2D, so its position is read from the static body the collider made
    // for itself.
    EXPECT_EQ(FromB2(wallBox.body()->GetPosition()), Vector2(-3, 1));
    EXPECT_NEAR(rb.position().x, 7, 1e-5f);
    EXPECT_NEAR(rb.position().y, 2, 1e-5f);
}

TEST_F(Physics2DTest, KinematicMovePositionSweepsAndLandsExactly) {
    physics.SetGravity({0, 0});
    GameObject& tool = Object("tool", {0, 0});
    Rigidbody2D& rb = Body(tool, RigidbodyType2D::Kinematic);
    Box(tool, {1, 1});
    GameObject& chip = Object("chip", {1.2f, 0});
    Rigidbody2D& chipBody = Body(chip, RigidbodyType2D::Dynamic);
    chip.AddComponent<CircleCollider2D>().radius = 0.2f;
    Steps();
    // The tool's right face goes from 0.5 to 1.1, while the chip's left edge is at 1.2 - 0.2 =
    // 1.0, so the sweep runs 0.1 into it. A plain teleport would carry no velocity to push with.
    rb.MovePosition({0.6f, 0});
    Steps();
    // The comparison is exact: the tool must land on the target itself, without the rounding of
    // velocity times time step.
    EXPECT_EQ(tool.transform().position(), Vector3(0.6f, 0, 0));
    EXPECT_EQ(rb.velocity(), Vector2(0)) << "the sweep's velocity lasts one step";
    EXPECT_GT(chipBody.velocity().x, 0.0f) << "a swept kinematic pushes what it meets";
}

TEST_F(Physics2DTest, ChildColliderJoinsTheNearestRigidbody) {
    GameObject& log = Object("log", {0, 5});
    GameObject& knot = world.CreateGameObject("knot", &log.transform());
    knot.transform().SetLocalPosition({1, 0, 0});
    auto& knotBox = Box(knot, {0.5f, 0.5f});
    physics.SyncTransforms();
    EXPECT_EQ(physics.box2d().GetBodyCount(), 1) << "alone, the collider has a static body of its own";

    // Adding a rigidbody to the parent changes where an existing child collider belongs, so its
    // fixture has to move to the new body.
    Rigidbody2D& rb = Body(log, RigidbodyType2D::Dynamic);
    physics.SyncTransforms();
    EXPECT_EQ(knotBox.attachedRigidbody(), &rb);
    EXPECT_EQ(knotBox.body(), rb.body());
    EXPECT_EQ(physics.box2d().GetBodyCount(), 1) << "its own body went when it joined the rigidbody";
    // The log has no shape of its own, so the centre of mass is that of the knot, 1 to the right
    // of the log's origin.
    EXPECT_NEAR(rb.body()->GetLocalCenter().x, 1.0f, 1e-4f) << "the shape sits where the child is";

    Steps(10);
    EXPECT_LT(knot.transform().position().y, 5.0f) << "the child falls with its parent";
    EXPECT_NEAR(knot.transform().position().x, 1.0f, 1e-3f);

    // With its rigidbody disabled the knot falls back to a static body of its own. The count stays
    // at one because the rigidbody's body goes at the same time.
    rb.SetEnabled(false);
    physics.SyncTransforms();
    EXPECT_EQ(knotBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(knotBox.fixtureCount(), 1);
    EXPECT_EQ(physics.box2d().GetBodyCount(), 1);
}

TEST_F(Physics2DTest, ExplicitMassOverridesDensity) {
    GameObject& go = Object("block", {0, 0});
    Rigidbody2D& rb = Body(go, RigidbodyType2D::Dynamic);
    Box(go, {2, 1}).density = 3;
    physics.SyncTransforms();
    // Area times density: 2 x 1 x 3 = 6.
    EXPECT_NEAR(rb.mass(), 6.0f, 1e-3f);
    rb.SetMass(0.5f);
    EXPECT_NEAR(rb.mass(), 0.5f, 1e-6f);
    go.GetComponent<BoxCollider2D>()->size = {4, 1};  // a rebuild keeps the mass asked for
    physics.SyncTransforms();
    EXPECT_NEAR(rb.mass(), 0.5f, 1e-6f);
    // A mass of 0 drops the override and returns to density, now with the larger box: 4 x 1 x 3 =
    // 12.
    rb.SetMass(0);
    EXPECT_NEAR(rb.mass(), 12.0f, 1e-3f);
}

// --- triggers

struct TriggerTest : PhysicsFixture {
    // The PhysicsFixture base is constructed before these members, so physics is ready for the
    // name lookups.
    int wood = physics.LayerToIndex("Wood");
    int woodTrigger = physics.LayerToIndex("WoodTrigger");
    int ui = physics.LayerToIndex("UI");
};

TEST_F(TriggerTest, KinematicTriggerMovedByTransformSeesStaticWoodOnly) {
    // The button sits in the same place as the plank, so this mask is the one thing that keeps the
    // tool from hearing it.
    physics.SetLayerCollision(woodTrigger, ui, false);
    GameObject& tool = Object("tool", {-3, 0}, woodTrigger);
    Body(tool, RigidbodyType2D::Kinematic);
    Box(tool, {0.5f, 0.5f}, true);
    auto& toolEars = tool.AddComponent<Journal>();
    GameObject& plank = Object("plank", {2, 0}, wood);
    Box(plank, {1, 1});
    auto& plankEars = plank.AddComponent<Journal>();
    GameObject& button = Object("button", {2, 0}, ui);
    Box(button, {1, 1});
    auto& buttonEars = button.AddComponent<Journal>();

    Steps();
    EXPECT_TRUE(toolEars.Take().empty());
    tool.transform().SetPosition({2.2f, 0, 0});
    Steps();
    EXPECT_EQ(toolEars.Take(), Strings{"enter plank"});
    EXPECT_EQ(plankEars.Take(), Strings{"enter tool"}) << "the static side hears it too";
    // A lasting overlap gives one stay per step, hence two entries for two steps.
    Steps(2);
    EXPECT_EQ(toolEars.Take(), (Strings{"stay plank", "stay plank"}));
    tool.transform().SetPosition({6, 0, 0});
    Steps();
    EXPECT_EQ(toolEars.Take(), Strings{"exit plank"});
    EXPECT_TRUE(buttonEars.Take().empty()) << "UI is masked out of WoodTrigger";
}

// Box2D makes contacts only where at least one body is dynamic, so a trigger system relying on
// those contacts alone would miss the static and kinematic pairs among these sixteen.
TEST_F(TriggerTest, TriggerOfEveryBodyTypeSeesEveryBodyType) {
    physics.SetGravity({0, 0});
    // This value is outside the cases Body is meant for and must never reach it, so each use below
    // is checked first.
    const RigidbodyType2D kNone = static_cast<RigidbodyType2D>(-1);  // no rigidbody at all
    const RigidbodyType2D types[] = {kNone, RigidbodyType2D::Static, RigidbodyType2D::Kinematic,
                                     RigidbodyType2D::Dynamic};
    for (RigidbodyType2D triggerType : types) {
        for (RigidbodyType2D otherType : types) {
            GameObject& sensor = Object("sensor", {0, 0});
            if (triggerType != kNone) Body(sensor, triggerType);
            Box(sensor, {1, 1}, true);
            auto& ears = sensor.AddComponent<Journal>();
            GameObject& other = Object("other", {0.5f, 0});
            if (otherType != kNone) Body(other, otherType);
            other.AddComponent<CircleCollider2D>();
            Steps();
            EXPECT_EQ(ears.Take(), Strings{"enter other"})
                << "trigger type " << int(triggerType) << ", other type " << int(otherType);
            // Both go at once, so the next pair does not overlap leftovers at the same spot.
            world.DestroyImmediate(sensor);
            world.DestroyImmediate(other);
        }
    }
}

TEST_F(TriggerTest, StaticTriggerSeesKinematicSweep) {
    GameObject& zone = Object("zone", {0, 0});
    Box(zone, {1, 1}, true);
    auto& ears = zone.AddComponent<Journal>();
    GameObject& chisel = Object("chisel", {-3, 0});
    Rigidbody2D& rb = Body(chisel, RigidbodyType2D::Kinematic);
    Box(chisel, {0.2f, 0.2f});
    Steps();
    // The chisel covers the 3 units in a single step, and the enter must arrive in the step that
    // lands it.
    rb.MovePosition({0, 0});
    Steps();
    EXPECT_EQ(ears.Take(), Strings{"enter chisel"});
}

TEST_F(TriggerTest, ExitReachesTheSurvivorWhenTheOtherGoes) {
    GameObject& zone = Object("zone", {0, 0});
    Box(zone, {1, 1}, true);
    auto& ears = zone.AddComponent<Journal>();
    GameObject& shaving = Object("shaving", {0.2f, 0});
    Box(shaving, {0.3f, 0.3f});
    Strings heardByShaving;
    // The journal dies with its object, so it also writes to a list that outlives it and can still
    // be read afterwards.
    shaving.AddComponent<Journal>().copy = &heardByShaving;
    Steps();
    ASSERT_EQ(ears.Take(), Strings{"enter shaving"});
    // Forgetting the enter here means that anything found later was heard during the destruction.
    heardByShaving.clear();

    world.Destroy(shaving);
    Steps();
    // The object lives to the end of the frame, through this frame's step.
    EXPECT_EQ(ears.Take(), (Strings{"stay shaving", "exit shaving"}));
    EXPECT_TRUE(heardByShaving.empty()) << "a destroyed object hears nothing";
    Steps();
    EXPECT_TRUE(ears.Take().empty());
}

TEST_F(TriggerTest, DisabledColliderSendsExitAndRebuildsWhenEnabled) {
    GameObject& zone = Object("zone", {0, 0});
    auto& zoneBox = Box(zone, {1, 1}, true);
    auto& zoneEars = zone.AddComponent<Journal>();
    GameObject& peg = Object("peg", {0, 0});
    Box(peg, {0.3f, 0.3f});
    auto& pegEars = peg.AddComponent<Journal>();
    Steps();
    // Empties both journals of their enters so that only the exits remain to be seen.
    zoneEars.Take();
    pegEars.Take();

    zoneBox.SetEnabled(false);
    EXPECT_EQ(zoneEars.Take(), Strings{"exit peg"}) << "sent at once, both ways";
    EXPECT_EQ(pegEars.Take(), Strings{"exit zone"});
    EXPECT_EQ(zoneBox.fixtureCount(), 0);
    Steps();
    EXPECT_TRUE(zoneEars.Take().empty());

    zoneBox.SetEnabled(true);
    // Unlike the exit, the enter needs a step, in which the fixture is built again and the overlap
    // found.
    Steps();
    EXPECT_EQ(zoneEars.Take(), Strings{"enter peg"});
    EXPECT_EQ(pegEars.Take(), Strings{"enter zone"});

    // The zone still hears the exit because it stays active; the peg does not, as its own journal
    // was switched off with it.
    peg.SetActive(false);
    EXPECT_EQ(zoneEars.Take(), Strings{"exit peg"});
    EXPECT_TRUE(pegEars.Take().empty()) << "an inactive object's components are asleep";
}

// Every cut gives the log's edge new points; the chisel resting in the wood must hear it stay,
// or its sound and pulses would stop and start again on every cut.
TEST_F(TriggerTest, PointsReplacedInPlaceKeepTheOverlapWithoutExitOrEnter) {
    GameObject& chisel = Object("chisel", {0, 0});
    Body(chisel, RigidbodyType2D::Kinematic);
    Box(chisel, {0.4f, 0.4f}, true);
    auto& ears = chisel.AddComponent<Journal>();
    GameObject& log = Object("log", {0, 0});
    auto& edge = log.AddComponent<EdgeCollider2D>();
    // The chisel's box reaches from -0.2 to 0.2, so an edge at 0.1 passes through it, as do the
    // heights in the loop below.
    edge.SetPoints({{-3, 0.1f}, {3, 0.1f}});
    Steps();
    ASSERT_EQ(ears.Take(), Strings{"enter log"});

    for (float y : {0.05f, 0.0f, -0.05f}) {
        // Three points instead of two change the number of fixtures from one to two, so the
        // overlap must be tracked per collider and not per fixture.
        edge.SetPoints({{-3, y}, {-1, y + 0.02f}, {3, y}});
        Steps();
        EXPECT_EQ(ears.Take(), Strings{"stay log"}) << "edge at " << y;
    }
    edge.SetPoints({{-3, 2}, {3, 2}});  // cut clear of the chisel
    Steps();
    EXPECT_EQ(ears.Take(), Strings{"exit log"});
}

TEST_F(TriggerTest, LayerChangeRefiltersAnExistingCollider) {
    physics.SetLayerCollision(woodTrigger, wood, false);
    GameObject& zone = Object("zone", {0, 0}, woodTrigger);
    Box(zone, {1, 1}, true);
    auto& ears = zone.AddComponent<Journal>();
    GameObject& plank = Object("plank", {0, 0}, wood);
    Box(plank, {1, 1});
    Steps();
    EXPECT_TRUE(ears.Take().empty());
    // layer is a plain field, so the next step has to notice the change and filter the pair anew.
    plank.layer = 0;
    Steps();
    EXPECT_EQ(ears.Take(), Strings{"enter plank"});
    // Masking a pair that already overlaps ends the overlap with an exit, though nothing has
    // moved.
    physics.SetLayerCollision(woodTrigger, 0, false);
    Steps();
    EXPECT_EQ(ears.Take(), Strings{"exit plank"});
}

// --- collisions

TEST_F(Physics2DTest, CollisionEnterAndExitAfterTheStep) {
    GameObject& bench = Object("bench", {0, 0});
    Box(bench, {4, 1});
    auto& benchEars = bench.AddComponent<Journal>();
    GameObject& ball = Object("ball", {0, 1.5f});
    Body(ball, RigidbodyType2D::Dynamic);
    ball.AddComponent<CircleCollider2D>().radius = 0.25f;
    auto& ballEars = ball.AddComponent<Journal>();

    Steps(60);
    EXPECT_EQ(ballEars.Take(), Strings{"hit bench"}) << "once, however long it rests";
    EXPECT_EQ(benchEars.Take(), Strings{"hit ball"});
    ASSERT_FALSE(ballEars.collisions.empty());
    const Collision2D& hit = ballEars.collisions[0];
    // Despite its name, otherCollider is the listener's own collider: the ball's journal finds the
    // ball's circle in it.
    EXPECT_EQ(hit.otherCollider, ball.GetComponent<CircleCollider2D>());
    // Relative velocity is the bench's minus the ball's, so a fall with negative y comes out
    // positive.
    EXPECT_GT(hit.relativeVelocity.y, 2.0f) << "seen from the falling ball, the bench comes up fast";
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the bench towards the ball";
    // The normal points towards whoever is listening, so the bench gets the same contact with its
    // sign turned.
    EXPECT_NEAR(benchEars.collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);

    bench.SetActive(false);
    // No step runs between the deactivation and this check, so the event has to be sent directly.
    EXPECT_EQ(ballEars.Take(), Strings{"left bench"});
    // The ball rested at 0.75, the bench's top of 0.5 plus its radius of 0.25, so a height below 0
    // shows it passed through where the bench was. If it had gone to sleep, losing its support
    // must wake it.
    Steps(25);
    EXPECT_LT(ball.transform().position().y, 0.0f) << "with the bench gone, it falls";
}

}  // namespace
}  // namespace ws
