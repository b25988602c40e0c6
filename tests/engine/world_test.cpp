/*
 * Drives a World with a manual clock and checks when component hooks run, when objects go away,
 * how scene loads and long frames behave, and how transforms combine rotations and parents.
 * Recorder components append to a journal owned by the test, so the order of entries is the order
 * of calls. Destroy takes effect in a tick while SetActive calls its hooks at once, so where
 * Frame() stands in a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"

namespace ws {
namespace {

// Records every hook it receives into a shared journal.
struct Recorder : Component {
    // The journal is held by reference, so it must outlive the component.
    explicit Recorder(std::vector<std::string>& j, std::string n = "r") : journal(j), name(std::move(n)) {}
    std::vector<std::string>& journal;
    std::string name;
    int setBeforeAwake = 0;
    // -1 means Awake never ran and 0 that it ran before the field was set; the template test
    // expects 7, the value set first.
    int seenInAwake = -1;
    void Log(const char* hook) { journal.push_back(name + "." + hook); }
    void Awake() override {
        seenInAwake = setBeforeAwake;
        Log("Awake");
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

struct WorldTest : ::testing::Test {
    // The journal outlives the world: objects still report OnDestroy when it goes.
    std::vector<std::string> journal;
    ManualClock clock;
    World world{&clock};
    // The life-order test counts on a single 0.02 s tick giving exactly one FixedUpdate.
    void Frame(double dt = 0.02) {
        clock.Advance(dt);
        world.Tick();
    }
};

TEST_F(WorldTest, HooksRunInLifeOrder) {
    GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Recorder>(journal);
    Frame();
    world.Destroy(go);
    EXPECT_EQ(world.objectCount(), 1u) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_EQ(world.objectCount(), 0u);
    // Once destroyed it gets no more updates, only its farewell hooks.
    std::vector<std::string> want = {"r.Awake",  "r.OnEnable",   "r.Start",     "r.FixedUpdate",
                                     "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(journal, want);
}

TEST_F(WorldTest, InactiveParentKeepsChildAsleepUntilActivated) {
    GameObject& parent = world.CreateGameObject("p");
    parent.SetActive(false);
    GameObject& child = world.CreateGameObject("c", &parent.transform());
    child.AddComponent<Recorder>(journal);
    EXPECT_FALSE(child.activeInHierarchy());
    Frame();
    EXPECT_TRUE(journal.empty());
    // Awake was put off while the parent was inactive and now runs inside SetActive, without a
    // tick. Start is not in the journal yet because no frame has run since.
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "r.OnDisable");
}

TEST_F(WorldTest, TemplateFieldsAreSetBeforeAwake) {
    Template t = [&](World& w, Transform* parent) -> GameObject& {
        GameObject& go = w.CreateGameObject("made", parent);
        // Awake must wait until the template has returned; run here, inside AddComponent, it would
        // see 0 instead of 7.
        auto& r = go.AddComponent<Recorder>(journal);
        r.setBeforeAwake = 7;
        return go;
    };
    GameObject& go = world.Instantiate(t);
    EXPECT_EQ(go.GetComponent<Recorder>()->seenInAwake, 7);
}

TEST_F(WorldTest, DestroyingParentTakesChildrenAndExpiresTokens) {
    GameObject& parent = world.CreateGameObject("p");
    GameObject& child = world.CreateGameObject("c", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    // Taken beforehand, since after the tick the child is gone and its reference must not be used.
    LifeToken token = child.lifeToken();
    world.Destroy(parent);
    Frame();
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(journal.back(), "child.OnDestroy");
}

TEST_F(WorldTest, SceneLoadKeepsPersistentObjects) {
    world.RegisterScene("menu", [](World& w) { w.CreateGameObject("menu_root"); });
    world.CreateGameObject("level_thing");
    GameObject& keep = world.CreateGameObject("service");
    // Marks the object to survive the load; level_thing, made the same way but unmarked, is
    // removed.
    world.DontDestroyOnLoad(keep);
    EXPECT_FALSE(world.LoadScene("no_such_scene"));
    ASSERT_TRUE(world.LoadScene("menu"));
    Frame();
    EXPECT_EQ(world.activeScene(), "menu");
    EXPECT_NE(world.Find("service"), nullptr);
    EXPECT_NE(world.Find("menu_root"), nullptr);
    EXPECT_EQ(world.Find("level_thing"), nullptr);
}

TEST_F(WorldTest, LongFrameIsClampedAndFixedStepsCapped) {
    GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Recorder>(journal);
    Frame(5.0);
    EXPECT_FLOAT_EQ(world.time().deltaTime, world.time().maximumDeltaTime);
    long fixed = std::count(journal.begin(), journal.end(), "r.FixedUpdate");
    EXPECT_EQ(fixed, 5);
    world.time().timeScale = 0.5f;
    // Half speed: 0.04 s of real time becomes 0.02 s of game time, and unscaledDeltaTime keeps the
    // 0.04.
    Frame(0.04);
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0.02f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 0.04f);
}

// Subsystems made on first use from inside another subsystem's pass (a trigger callback during
// the physics step that starts the first tween of the run) join from the next pass on.
struct Latecomer : Subsystem {
    explicit Latecomer(World&) {}
    int order() const override { return -100; }  // sorts in front of the one that made it
    void FixedStep(float) override { ++steps; }
    void AfterUpdate() override { ++updates; }
    int steps = 0, updates = 0;
};
struct Maker : Subsystem {
    explicit Maker(World& w) : world(w) {}
    // The first fixed step makes the Latecomer in the middle of a pass; later steps get the same
    // one.
    void FixedStep(float) override { world.Get<Latecomer>(); }
    World& world;
};

TEST_F(WorldTest, SubsystemMadeDuringAPassJoinsTheNextOne) {
    world.Get<Maker>();
    Frame();
    Frame();
    // TryGet has to come first: Get would create a missing Latecomer and hide the failure.
    ASSERT_NE(world.TryGet<Latecomer>(), nullptr);
    EXPECT_GE(world.Get<Latecomer>().steps, 1);
    EXPECT_GE(world.Get<Latecomer>().updates, 1);
}

TEST(TransformTest, EulerNinetyAboutXTurnsUpToForward) {
    // Fixes the direction of turn: the opposite sense would give z = -1.
    Vector3 v = Quat::Euler(90, 0, 0) * Vector3(0, 1, 0);
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y, 0, 1e-6);
    EXPECT_NEAR(v.z, 1, 1e-6);
}

TEST(TransformTest, EulerRoundTripsInZxyOrder) {
    const Vector3 cases[] = {{10, 20, 30}, {80, 200, 5}, {300, 45, 170}, {0, 90, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quat::Euler(e);
        Quaternion back = Quat::Euler(Quat::ToEuler(q));
        // Compared as rotations, because several angle triples describe the same one, such as x =
        // 300 and x = -60.
        EXPECT_LT(Quat::Angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    // z is applied first, then x: a z turn then an x turn differ from the other order.
    Vector3 v = Quat::Euler(90, 0, 90) * Vector3(1, 0, 0);  // x -> y (z turn) -> z (x turn)
    // Were x applied first, (1, 0, 0) would not move under it and the z turn would leave (0, 1,
    // 0), so z would be 0.
    EXPECT_NEAR(v.z, 1, 1e-6);
}

TEST(TransformTest, WorldPlacementSurvivesReparenting) {
    ManualClock clock;
    World world(&clock);
    GameObject& a = world.CreateGameObject("a");
    a.transform().SetLocalPosition({1, 2, 3});
    a.transform().SetLocalEulerAngles({0, 90, 0});
    a.transform().SetLocalScale({2, 2, 2});
    GameObject& b = world.CreateGameObject("b");
    b.transform().SetPosition({5, 0, 0});
    // Passing true keeps the world position, so b's local position must be worked out through a's
    // offset, turn and scale of 2.
    b.transform().SetParent(&a.transform(), true);
    Vector3 p = b.transform().position();
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Moves a by (-1, -2, -3), which carries b from x = 5 to x = 4.
    a.transform().SetLocalPosition({0, 0, 0});
    EXPECT_NE(b.transform().position().x, 5.0f) << "the child follows its parent";
    EXPECT_EQ(a.transform().Find("b"), &b.transform());
}

}  // namespace
}  // namespace ws
