// The clean step as the player sands: the sander follows the finger a little above it and takes
// the rough layer off where it moves; dust, hum and buzz stop a moment after the last stroke;
// DONE shows in the frame the last check point goes; RESET puts it all back; the hint shows in
// the first clean step of a run only; and the bot sands the whole board through the real input.
#include "carving/clean/wood_carve_clean_step.h"

#include <gtest/gtest.h>

#include "app/autoplay/carve_clean_driver.h"
#include "carving/board/destructible_terrain.h"
#include "carving/clean/peel_particle_collision.h"
#include "carving/clean/sander_tool.h"
#include "carving/clean/wood_carve_clean_ui_view.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "geometry/camera/touch_utility.h"
#include "geometry/polygon/clip_point_collection.h"
#include "screens/tutorial_swipe.h"
#include "tests/carving/cut/carve_level_fixture.h"

namespace ws {
namespace {

struct WoodCarveCleanStepTest : CarveLevelFixture {
    WoodCarveCleanStep* clean = nullptr;

    // Up to the clean step with its sander slid in.
    void StartClean() {
        GameObject& go = world.Instantiate(MakeWoodCarveLevelHandlerTemplate());
        handler = go.GetComponent<WoodCarveLevelHandler>();
        handler->SetUICamera(nullptr);
        handler->Initiate();
        handler->levelProperty = level;
        handler->maxReward = 300;
        handler->StartLevel();
        clean = handler->stepClean;
        cut = handler->stepCut;
        ASSERT_EQ(handler->currentStep(), clean);
        for (int i = 0; i < 120 && clean->sliding(); ++i) Frame();
        ASSERT_FALSE(clean->sliding());
    }
    // As the game flow leaves a level.
    void EndLevel() {
        handler->ClearLevel();
        handler->Release();
        world.Destroy(handler->gameObject());
        Frame();
    }
    double Layer() const { return clean->surface->MaterialArea(); }
    Vector3 Sander() const { return clean->sanderTransform->localPosition(); }
    // The screen point of the finger that puts the sander over board point `board`.
    Vector2 FingerFor(Vector2 board) const {
        const Vector3 s(board.x - clean->clipOffset.x, clean->planeHeight, board.y - clean->clipOffset.y);
        const Camera* camera = Camera::main(clean->world());
        return Vector2(camera->WorldToScreenPoint(clean->transform().TransformPoint(s))) - clean->touchOffset;
    }
    // A finger laid down over `board` and held there until the sander has caught up.
    void HoldOver(Vector2 board) {
        Down(FingerFor(board));
        Seconds(1);
    }
};

TEST_F(WoodCarveCleanStepTest, TheSanderFollowsTheFingerAndTakesTheLayerOnlyWhileItMoves) {
    StartClean();
    EXPECT_NEAR(Layer(), 900.0, 1e-3);
    EXPECT_EQ(Sander(), WoodCarveCleanStep::kSanderStartPosition);
    HoldOver({15, 15});
    EXPECT_LT(Layer(), 900.0) << "the sander's way in took the layer";
    EXPECT_NEAR(Sander().x, 0, 0.05f);
    EXPECT_NEAR(Sander().z, 0, 0.05f);
    EXPECT_FLOAT_EQ(Sander().y, clean->planeHeight);
    // Held still: once caught up it cuts nothing, and a quarter second later dust and hum stop.
    const double still = Layer();
    EXPECT_FALSE(clean->isDirtVfxPlaying);
    EXPECT_FALSE(clean->dirtVfx->isEmitting());
    EXPECT_FALSE(clean->isSandSfxPlaying);
    Move(FingerFor({22, 15}));
    Seconds(0.1);
    EXPECT_LT(Layer(), still);
    EXPECT_TRUE(clean->dirtVfx->isEmitting());
    EXPECT_TRUE(clean->isSandSfxPlaying);
    Seconds(0.5);  // caught up again, at rest
    EXPECT_FALSE(clean->dirtVfx->isEmitting());
    EXPECT_FALSE(clean->isSandSfxPlaying);
    Up(FingerFor({22, 15}));
    Frame();
}

TEST_F(WoodCarveCleanStepTest, LiftingStopsTheDiscWithinASecondAndTheSanderDriftsHome) {
    StartClean();
    HoldOver({15, 15});
    EXPECT_FLOAT_EQ(clean->sanderTool->rotateSpeed, clean->sanderTool->maxRotateSpeed);
    Up(FingerFor({15, 15}));
    Seconds(0.5);
    EXPECT_NEAR(clean->sanderTool->rotateSpeed, clean->sanderTool->maxRotateSpeed / 2, 100);
    Seconds(0.55);
    EXPECT_EQ(clean->sanderTool->rotateSpeed, 0);
    Seconds(1);
    EXPECT_LT(glm::length(Sander() - WoodCarveCleanStep::kSanderStartPosition), 0.05f);
}

TEST_F(WoodCarveCleanStepTest, ATouchThatBeganOnAButtonNeverMovesTheSander) {
    StartClean();
    const Vector3 rest = Sander();
    Button* reset = clean->cleanView->buttonReset;
    auto corners = RectTransform::Of(reset->gameObject()).GetWorldCorners();
    Down(Vector2((corners[0] + corners[2]) * 0.5f));
    Frame();
    Move(FingerFor({15, 15}));
    Seconds(0.5);
    EXPECT_EQ(Sander(), rest);
    EXPECT_FALSE(clean->sanderTool->isRotating);
    EXPECT_NEAR(Layer(), 900.0, 1e-3);
    Up(FingerFor({15, 15}));
    Frame();
    // The next touch is the sander's again.
    HoldOver({15, 15});
    EXPECT_TRUE(clean->sanderTool->isRotating);
}

TEST_F(WoodCarveCleanStepTest, APopupOverTheScreenLetsTheSanderGo) {
    StartClean();
    HoldOver({15, 15});
    ASSERT_TRUE(clean->isSanding);
    TouchUtility::SetEnabled(false);
    Frame();
    EXPECT_FALSE(clean->isSanding);
    EXPECT_FALSE(clean->sanderTool->isRotating);
    TouchUtility::SetEnabled(true);
    Up(FingerFor({15, 15}));
    Frame();
}

// One grid is respawned, clipped and watched: DONE shows in the frame the last point goes, not
// before, and a reset hides it and puts the layer and the grid back.
TEST_F(WoodCarveCleanStepTest, DoneShowsInTheFrameTheGridClearsAndResetHidesIt) {
    StartClean();
    const ClipPointCollection& grid = *clean->pointCollection;
    CarveCleanDriver driver;
    bool cleared = false;
    for (int i = 0; i < 60 * 60 && !cleared; ++i) {
        cleared = driver.Drive(world, *handler);
        Frame();
        ASSERT_EQ(clean->cleanView->finishButtonEnabled(), grid.IsClear()) << "frame " << i;
    }
    ASSERT_TRUE(cleared);
    EXPECT_LT(Layer(), 0.1 * 900.0);
    Seconds(0.5);
    EXPECT_TRUE(clean->cleanView->finishButtonEnabled());
    nlohmann::json entry;
    driver.Report(entry);
    EXPECT_EQ(entry["cleaned"], 1.0);

    const Vector3 at = Sander();
    clean->ResetState();
    EXPECT_FALSE(clean->cleanView->finishButtonEnabled());
    EXPECT_EQ(grid.clipCount, 0);
    EXPECT_NEAR(Layer(), 900.0, 1e-3);
    EXPECT_EQ(Sander(), at);
}

TEST_F(WoodCarveCleanStepTest, DoneHidesTheLayerAndTheSanderLeavesBeforeTheCutBegins) {
    StartClean();
    clean->cleanView->OnFinish();
    EXPECT_FALSE(clean->surface->gameObject().activeSelf());
    EXPECT_FALSE(clean->cleanView->gameObject().activeSelf());
    Seconds(0.9);
    EXPECT_EQ(handler->currentStep(), clean);
    EXPECT_GT(clean->sanderTransform->position().x, 50) << "out to the side it sits on";
    Seconds(0.2);
    EXPECT_EQ(handler->currentStep(), cut);
}

TEST_F(WoodCarveCleanStepTest, TheSwipeHintShowsInTheFirstCleanStepOfARunOnly) {
    StartClean();
    EXPECT_EQ(WoodCarveCleanStep::sessionPlayTimeCount(), 1);
    TutorialSwipe& hint = *clean->cleanView->tutorialSwipe;
    Seconds(0.1);
    EXPECT_TRUE(hint.isShowing()) << "a second after the level started";
    HoldOver({15, 15});
    EXPECT_FALSE(hint.isShowing()) << "the disc turned";
    Up(FingerFor({15, 15}));
    Frame();
    EndLevel();

    StartClean();
    EXPECT_EQ(WoodCarveCleanStep::sessionPlayTimeCount(), 2);
    Seconds(1);
    EXPECT_FALSE(clean->cleanView->tutorialSwipe->isShowing());
}

TEST_F(WoodCarveCleanStepTest, TheSanderBuzzesWhileItSandsAndOnlyWithVibrationOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "vibration on" : "vibration off");
        OptionSetting::vibrateEnabled = on;
        StartClean();
        Haptics& haptics = world.Get<Haptics>();
        haptics.Cancel();
        bool buzzed = false;
        Down(FingerFor({3, 15}));
        for (int i = 0; i < 30; ++i) {
            Move(FingerFor({3.0f + static_cast<float>(i), 15}));
            Frame();
            buzzed = buzzed || haptics.isVibrating();
        }
        EXPECT_EQ(buzzed, on);
        Up(FingerFor({33, 15}));
        Seconds(0.5);
        EXPECT_FALSE(haptics.active());
        EndLevel();
    }
}

TEST(PeelParticleCollisionTest, ParticlesStopOnTheBoundAndLieStill) {
    ManualClock clock;
    World world{&clock};
    struct Case {
        const char* name;
        Vector3 axis;
        float bound;
        Vector3 velocity;  // the emitter throws particles this way
    };
    const Case cases[] = {
        {"past z, as the phone scenes lie", {0, 0, 1}, 5.95f, {0, 0, 12}},
        {"down onto a board's face", {0, -1, 0}, -3.3f, {0, -12, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = world.CreateGameObject("Dust");
        auto& dust = go.AddComponent<ParticleSystem>();
        dust.main.simulationSpace = SimulationSpace::World;
        dust.emission.rateOverTime = 0;
        dust.main.startLifetime = 10.0f;
        dust.main.startSpeed = 0.0f;
        auto& floor = go.AddComponent<PeelParticleCollision>();
        floor.particleSystems = {&dust};
        floor.axis = c.axis;
        floor.boundZ = c.bound;
        dust.Emit(20);
        std::vector<Particle> particles;
        dust.GetParticles(particles);
        for (Particle& p : particles) {
            p.velocity = c.velocity;
            p.angularVelocity = 90;
        }
        dust.SetParticles(particles);
        for (int i = 0; i < 120; ++i) {
            clock.Advance(1.0 / 60);
            world.Tick();
            for (const Particle& p : dust.particles())
                ASSERT_LE(glm::dot(p.position, c.axis), c.bound + 1e-4f);
        }
        for (const Particle& p : dust.particles()) {
            EXPECT_NEAR(glm::dot(p.position, c.axis), c.bound, 1e-4f);
            EXPECT_EQ(p.velocity, Vector3(0));
            EXPECT_EQ(p.angularVelocity, 0);
        }
        world.Destroy(go);
    }
}

}  // namespace
}  // namespace ws
