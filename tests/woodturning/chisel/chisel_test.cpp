#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "tests/woodturning/chisel/chisel_fixture.h"

namespace ws {
namespace {

using chisel_test::ChiselFixture;
using chisel_test::kFrame;
using chisel_test::kSquare;

TEST_F(ChiselFixture, InitiateBoundsTheChiselToTheScreenAndJustPastTheAxis) {
    Chisel& c = Spawn({0, -4});
    // Left and right edges of the screen; one unit above its bottom eighth; the blade's top
    // (y = 0 in the chisel) 0.05 above the axis.
    EXPECT_NEAR(c.clampPositionX().min, -6.75f, 1e-4f);
    EXPECT_NEAR(c.clampPositionX().max, 6.75f, 1e-4f);
    EXPECT_NEAR(c.clampPositionY().min, -8, 1e-4f);
    EXPECT_NEAR(c.clampPositionY().max, 0.05f, 1e-4f);
    EXPECT_EQ(c.currentPitch(), Chisel::minPitch);
}

TEST_F(ChiselFixture, DragStopsAtTheBounds) {
    WithoutWoodContact();
    struct Case {
        std::string name;
        Vector2 drag;
        Vector2 end;
    } cases[] = {
        {"left", {-20, 0}, {-6.75f, -4}},
        {"right", {20, 0}, {6.75f, -4}},
        {"down", {0, -20}, {0, -8}},
        {"up into the log", {0, 20}, {0, 0.05f}},
        {"up and right", {20, 20}, {6.75f, 0.05f}},
    };
    for (const Case& c : cases) {
        Spawn({0, -4});
        Down();
        DragOver(c.drag, 40);  // 0.5 a frame at most: under the free speed
        Up();
        EXPECT_NEAR(ChiselAt().x, c.end.x, 1e-4f) << c.name;
        EXPECT_NEAR(ChiselAt().y, c.end.y, 1e-4f) << c.name;
        world.Destroy(chisel->gameObject());
        Blank(4, 1);
    }
}

TEST_F(ChiselFixture, FingerThatLandsOnAButtonNeverMovesTheChiselUntilPutDownAgain) {
    bool overButton = true;
    world.input().SetUIQuery([&](int) { return overButton; });
    Spawn({0, -4});
    Down();
    overButton = false;  // slides off the button while held: still the button's
    DragOver({2, 0}, 4);
    EXPECT_EQ(ChiselAt(), Vector2(0, -4));
    EXPECT_FALSE(chisel->touched());
    Up();
    Down();
    DragOver({2, 0}, 4);
    EXPECT_NEAR(ChiselAt().x, 2, 1e-4f);
    EXPECT_TRUE(chisel->touched());
}

TEST_F(ChiselFixture, FreeMovementIsLimitedToSixtyUnitsASecond) {
    Spawn({0, -4});
    ReachFreeSpeed();
    Down();
    Drag({5, 0});
    EXPECT_NEAR(ChiselAt().x, 60 * kFrame, 1e-3f);
    // The rest of the finger's jump is not owed: the drag is relative from where the finger is.
    Drag({0, 0});
    EXPECT_NEAR(ChiselAt().x, 60 * kFrame, 1e-3f);
}

TEST_F(ChiselFixture, WoodSlowsTheChiselWithinFramesAndLeavingItRecoversSlowly) {
    Spawn({0, -0.9f});  // the blade's top is in the wood, its sides cross the outline
    ASSERT_TRUE(chisel->isContactWood());
    Down();
    std::vector<float> steps;
    for (int i = 0; i < 6; ++i) {
        float before = ChiselAt().x;
        Drag({1, 0});
        steps.push_back(ChiselAt().x - before);
    }
    EXPECT_LT(steps[0], 0.5f * 60 * kFrame);  // brakes at once
    EXPECT_NEAR(steps.back(), 1 * kFrame, 0.003f);
    ASSERT_TRUE(chisel->isContactWood());

    // Pulled out of the wood the limit climbs at 5 per second, not in one frame.
    Up();
    chisel->Teleport({0, -4, 0});
    Frame();
    ASSERT_FALSE(chisel->isContactWood());
    Frame();
    EXPECT_GT(chisel->currentSpeed(), 2);
    EXPECT_LT(chisel->currentSpeed(), 20);
    Frame(100);
    EXPECT_NEAR(chisel->currentSpeed(), 60, 0.5f);
}

TEST_F(ChiselFixture, ProtectedBorderBrakesByTheDirectionOfPush) {
    GameObject& border = world.CreateGameObject("PatternBorder");
    border.tag = Chisel::kPatternBoundTag;
    border.AddComponent<EdgeCollider2D>().SetPoints({{-3, -0.95f}, {3, -0.95f}});
    struct Case {
        std::string name;
        Vector2 push;
        float speed;
        float pitch;
    } cases[] = {
        {"straight up into it", {0, 0.004f}, 0.12f, Chisel::maxPitch},
        {"along it", {0.004f, 0}, 0.207f, Chisel::minPitch},
        {"pulling away", {0, -0.004f}, 1, Chisel::minPitch},
    };
    for (const Case& c : cases) {
        Spawn({0, -0.9f});
        ASSERT_TRUE(chisel->isContactWood() && chisel->isContactPattern()) << c.name;
        Down();
        Drag(c.push);
        Drag({0, 0});  // the speed follows the last move's direction from the next frame on
        EXPECT_NEAR(chisel->targetSpeed(), c.speed, 0.005f) << c.name;
        EXPECT_NEAR(chisel->targetPitch(), c.pitch, 1e-5f) << c.name;
        EXPECT_GT(chisel->overCutTime(), 0) << c.name;
        Up();
        world.Destroy(chisel->gameObject());
        Frame();
        Blank(4, 1);
    }
}

TEST_F(ChiselFixture, CutsOnlyAfterEnoughTravelAndSweepsEverythingSinceTheLastCut) {
    WithoutWoodContact();
    struct Case {
        std::string name;
        Vector2 start;
        std::vector<Vector2> moves;
        int cuts;
    } cases[] = {
        {"0.02 right and up", {0, -3}, {{0.02f, 0.02f}}, 0},
        {"then 0.02 further right", {0, -3}, {{0.02f, 0.02f}, {0.02f, 0}}, 1},
        {"0.035 up at once", {0, -3}, {{0, 0.035f}}, 1},
        {"there and back", {0, -3}, {{0.02f, 0}, {-0.02f, 0}, {0.02f, 0}}, 0},
        {"three long strokes", {0, -3}, {{0.5f, 0}, {0.5f, 0}, {0, 0.5f}}, 3},
        {"below the parking height", {0, -7}, {{1, 0}, {1, 0}, {-3, 0.5f}}, 0},
    };
    for (const Case& c : cases) {
        Spawn(c.start);
        Down();
        for (Vector2 m : c.moves) Drag(m);
        EXPECT_EQ(chisel->cutCount(), c.cuts) << c.name;
        Up();
        world.Destroy(chisel->gameObject());
        Blank(4, 1);
    }

    // The cut that finally comes sweeps from the last cut point to where the chisel is.
    Spawn({0, -3});
    Down();
    Drag({0.02f, 0.02f});
    Drag({0.02f, 0});
    ASSERT_EQ(chisel->cutCount(), 1);
    EXPECT_NEAR(chisel->previousPosition().x, 0.04f, 1e-4f);
    EXPECT_NEAR(chisel->previousPosition().y, -2.98f, 1e-4f);
    ChiselClipPolygon expected;
    expected.SetBasePolygon(kSquare);
    expected.BuildClipPolygon({0, -3}, ChiselAt());
    EXPECT_EQ(chisel->Polygon(), expected.clipPolygon);
}

TEST_F(ChiselFixture, PartingOffWithARoundedTipLeavesNoNeedleOnTheAxis) {
    WithoutWoodContact();
    // The shipped rounded tips, wide and narrow: pushed up to where the chisel stops, just past the
    // axis, they part the end off with the last of their arc.
    const std::vector<std::vector<Vector2>> tips[] = {
        {{{-0.35f, -1.5f}, {0.35f, -1.5f}, {0.35f, 0}, {0.247f, 0.247f}, {0, 0.35f}, {-0.247f, 0.247f}, {-0.35f, 0}}},
        {{{-0.18f, -1.5f}, {0.18f, -1.5f}, {0.18f, 0.17f}, {0.127f, 0.297f}, {0, 0.35f}, {-0.127f, 0.297f},
          {-0.18f, 0.17f}}},
    };
    for (const auto& tip : tips) {
        Spawn({1.5f, -3}, tip);
        ReachFreeSpeed();
        Down();
        DragOver({0, 5}, 50);
        Up();
        const std::vector<Vector2> points = wood.Points();
        ASSERT_FALSE(points.empty());
        EXPECT_LT(points.back().x, 1.5f) << "the right end was parted off";
        EXPECT_GE(points.back().y, WoodProfile::kNeedleRadius - 0.001f) << "the end is cut flat, not a spike";
        world.Destroy(chisel->gameObject());
        Blank(4, 1);
    }
}

TEST_F(ChiselFixture, CutThatClearsTheLogLeavesTheNextSweepAtTheParkingPlace) {
    const Vector3 parking{0, -6.65f, 0};
    Blank(0.4f, 0.2f);
    Spawn({0, -1});
    int clears = 0;
    wood.ClearEvent.Add([&] {
        ++clears;
        wood.InitOrResetState();
        chisel->Teleport(parking);
    });
    ClipperLib::Path blank = wood.Polygon();

    Down();
    for (int i = 0; i < 80 && clears == 0; ++i) Drag({0, 0.02f});  // up through the whole log
    ASSERT_EQ(clears, 1);
    EXPECT_EQ(chisel->previousPosition(), Vector2(parking));
    EXPECT_NEAR(ChiselAt().y, parking.y, 1e-5f);

    // Rising from the parking place cuts from there, nowhere near the fresh blank.
    int cutsBefore = chisel->cutCount();
    DragOver({0, 1}, 10);
    EXPECT_GT(chisel->cutCount(), cutsBefore);
    EXPECT_EQ(wood.Polygon(), blank);
}

TEST_F(ChiselFixture, SeveralPiecesCutTheirUnionAndEmptySweepsCutNothing) {
    WithoutWoodContact();
    // Two overlapping pieces: the sweep is one outline covering both.
    Spawn({0, -3}, {kSquare, {{-0.1f, 0}, {0.1f, 0}, {0, 0.3f}}});
    ReachFreeSpeed();
    Down();
    Drag({0.5f, 0});
    ASSERT_EQ(chisel->cutCount(), 1);
    double area = ClipperLib::Area(chisel->Polygon()) / 1e12;
    EXPECT_NEAR(area, 0.6 + 0.03 + 0.5 * 1.3, 0.01);  // square, tip, and the height swept along
    Up();
    world.Destroy(chisel->gameObject());

    // Pieces with no area cannot cut (logged once): the log is untouched.
    ClipperLib::Path before = wood.Polygon();
    Spawn({0, -0.5f}, {{{-0.2f, 0}, {0, 0}, {0.2f, 0}}, {{-0.1f, 0.1f}, {0, 0.1f}, {0.1f, 0.1f}}});
    Down();
    Drag({0.5f, 0});
    EXPECT_EQ(chisel->cutCount(), 0);
    EXPECT_EQ(wood.Polygon(), before);
}

TEST_F(ChiselFixture, ReplacedWhileSlidingInTakesItsSlideAlong) {
    TweenManager& tweens = world.Get<TweenManager>();
    Spawn({0, -4});
    chisel->SlideIn({0, -6.65f, 0});
    Frame(10);  // halfway up
    ASSERT_EQ(tweens.activeCount(), 1);
    EXPECT_LT(ChiselAt().y, -6.65f);
    world.Destroy(chisel->gameObject());
    Frame();
    EXPECT_EQ(tweens.activeCount(), 0);
    Frame(20);  // past the slide's end: nothing touches the freed chisel
}

TEST_F(ChiselFixture, SlideInEndsWithATeleportToTheParkingPlace) {
    Spawn({0, -4});
    chisel->SlideIn({0, -6.65f, 0});
    Frame();
    EXPECT_LT(chisel->previousPosition().y, -4);  // parked first, not cut from the last place
    Frame(25);
    EXPECT_NEAR(ChiselAt().y, -6.65f, 1e-5f);
    EXPECT_NEAR(chisel->previousPosition().y, -6.65f, 1e-5f);
}

// Whether the frame's haptic pulse was asked for (the pulse itself is over within the frame).
bool PulsedDuring(ChiselFixture& f, Vector2 drag) {
    int before = Log::Count(LogLevel::Debug);
    f.Drag(drag);
    return Log::Count(LogLevel::Debug) > before && Log::Last().find("vibrate 15 ms") != std::string::npos;
}

TEST_F(ChiselFixture, WoodContactRunsSoundPeelsAndPulsesOnlyWhileMoving) {
    GameObject& sound = world.CreateGameObject("CutSound");
    AudioSource& source = sound.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.volume = 0;
    GameObject& peels = world.CreateGameObject("Peels");
    ParticleSystem& peel = peels.AddComponent<ParticleSystem>();

    Spawn({0, -3});
    chisel->audioSource = &source;
    chisel->particlePeel = &peel;
    ReachFreeSpeed();
    Down();
    DragOver({0, 2.1f}, 7);  // the blade's top into the wood
    Drag({0, 0.01f});        // the physics sees the contact in this frame's step
    ASSERT_TRUE(chisel->isContactWood());
    EXPECT_TRUE(chisel->isEffectActive());
    EXPECT_TRUE(peel.isPlaying());
    EXPECT_GT(source.volume, 0);
    EXPECT_GT(chisel->targetPitch(), 2.9f);   // pushed straight up
    EXPECT_NEAR(source.panStereo, 0, 0.01f);  // in the middle of the lathe

    // At most one pulse per 0.035 s while the chisel moves against the wood, none while it rests.
    int moving = 0, resting = 0;
    for (int i = 0; i < 8; ++i) moving += PulsedDuring(*this, {0.005f, 0});
    for (int i = 0; i < 8; ++i) resting += PulsedDuring(*this, {0, 0});
    EXPECT_GE(moving, 3);
    EXPECT_LE(moving, 5);
    EXPECT_LE(resting, 1);  // the pulse of the last move lands in the next physics step

    // The sound and the peels stop half a second after the last move.
    Frame(18);
    EXPECT_FALSE(chisel->isEffectActive());
    EXPECT_FALSE(peel.isPlaying());

    OptionSetting::vibrateEnabled = false;
    int switchedOff = 0;
    for (int i = 0; i < 8; ++i) switchedOff += PulsedDuring(*this, {0.005f, 0});
    OptionSetting::vibrateEnabled = true;
    EXPECT_EQ(switchedOff, 0);
    EXPECT_TRUE(chisel->isEffectActive());  // moving again brings the sound back

    // Hidden mid-cut (the step ended): the sound and the peels stop with it.
    chisel->gameObject().SetActive(false);
    EXPECT_FALSE(chisel->isEffectActive());
    EXPECT_FALSE(peel.isPlaying());
    Frame(40);
    EXPECT_FALSE(peel.isPlaying());
    chisel->gameObject().SetActive(true);
    Frame();
    EXPECT_TRUE(chisel->isContactWood());  // shown again where it was, it feels the wood again
}

}  // namespace
}  // namespace ws
