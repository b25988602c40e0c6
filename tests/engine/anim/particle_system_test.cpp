/*
 * Tests particle systems by stepping a hand-driven clock and reading back the live particles. Make
 * configures a system inside World::Instantiate, and Frames then moves time on in 0.1 s steps, so
 * the expected counts and ages follow from plain arithmetic. Where a test needs control over what
 * is born, it turns playOnAwake off and calls Emit itself.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/world.h"

namespace ws {
namespace {

struct ParticleTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};

    // The clock has to advance before Tick, or the tick would work with the previous frame's time.
    // At the default step, Frames(5) covers 0.5 s.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            world.Tick();
        }
    }
    // A system whose settings are in place before it wakes, as a scene template would make it.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setup) {
        // The callback fills this in and must have run by the time Instantiate returns, since the
        // pointer is dereferenced right after.
        ParticleSystem* made = nullptr;
        world.Instantiate([&](World& w, Transform* parent) -> GameObject& {
            GameObject& go = w.CreateGameObject("sparks", parent);
            made = &go.AddComponent<ParticleSystem>();
            setup(*made);
            return go;
        });
        return *made;
    }
};

TEST_F(ParticleTest, BurstsFireOnTimeAndRateAddsUp) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.duration = 1;
        p.main.looping = false;
        p.main.startLifetime = 10.0f;
        p.emission.rateOverTime = 0;
        // Five particles at 0 s, then 3 at 0.5 s and 3 more 0.2 s later, at 0.7 s. The counts run
        // 5, 5 + 3 = 8 and 8 + 3 = 11; the 10 s lifetime keeps deaths out of the sums.
        p.emission.bursts = {{0, 5}, {0.5f, 3, 2, 0.2f}};
    });
    EXPECT_TRUE(ps.isPlaying());
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 5);
    Frames(5);  // 0.6 s: the second burst's first cycle
    EXPECT_EQ(ps.particleCount(), 8);
    Frames(5);
    EXPECT_EQ(ps.particleCount(), 11);
    EXPECT_FALSE(ps.isEmitting()) << "a one-shot stops emitting after its duration";
    EXPECT_TRUE(ps.isPlaying()) << "but plays while its particles live";

    ParticleSystem& rate = Make([](ParticleSystem& p) {
        p.emission.rateOverTime = 25;
        p.main.maxParticles = 40;
    });
    Frames(10);
    EXPECT_EQ(rate.particleCount(), 25);
    // At 25 a second, 2 s would give 50, so the limit of 40 is what decides this count.
    Frames(10);
    EXPECT_EQ(rate.particleCount(), 40) << "capped at maxParticles";
}

TEST_F(ParticleTest, ParticlesExpireAndAgeTheirSizeAndColour) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.looping = false;
        p.main.duration = 0.1f;
        p.main.startLifetime = 1.0f;
        p.main.startSize = 2.0f;
        p.main.startSpeed = 0.0f;
        p.main.gravityModifier = 1;
        p.emission.rateOverTime = 0;
        p.emission.bursts = {{0, 4}};
        p.sizeOverLifetime.enabled = true;
        p.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
        p.colorOverLifetime.enabled = true;
        p.colorOverLifetime.color = Gradient::TwoColor(Colors::White, Colors::Clear);
        p.rotationOverLifetime.enabled = true;
        p.rotationOverLifetime.angularVelocity = 90.0f;
    });
    Frames(1);
    ASSERT_EQ(ps.particleCount(), 4);
    // The burst is born in the first frame at age 0, so five more frames make it 0.5 s old out of
    // 1 s. Size is then 2 * 0.5 = 1, alpha 0.5 and rotation 90 * 0.5 = 45.
    Frames(5);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.normalizedAge(), 0.5f, 1e-4);
    EXPECT_NEAR(p.size, 1.0f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.rotation, 45.0f, 1e-3);
    EXPECT_LT(p.velocity.y, 0) << "gravity pulls down";
    // The particles reach their full 1 s here. The 0.1 s duration is long over, so with nothing
    // left alive the system stops playing too.
    Frames(5);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, GetSetParticlesRoundTripAndControls) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.startSpeed = MinMaxFloat(1, 2);
        p.shape.type = ParticleShapeType::Sphere;
    });
    EXPECT_FALSE(ps.isPlaying());
    ps.Emit(6);
    std::vector<Particle> live;
    EXPECT_EQ(ps.GetParticles(live), 6);
    for (const Particle& q : live) {
        float speed = glm::length(q.velocity);
        EXPECT_GE(speed, 1.0f - 1e-5f);
        EXPECT_LE(speed, 2.0f + 1e-5f);
        EXPECT_LE(glm::length(q.position), 1.0f + 1e-5f);
    }
    live[0].position = {9, 9, 9};
    live[1].remainingLifetime = 0;  // dead on arrival
    ps.SetParticles(live);
    std::vector<Particle> back;
    // Six went in and one had no lifetime left, so five come back, with the edited particle still
    // first.
    EXPECT_EQ(ps.GetParticles(back), 5);
    EXPECT_EQ(back[0].position, Vector3(9, 9, 9));

    ps.Play();
    ps.Pause();
    Frames(3);
    EXPECT_EQ(ps.particles()[0].position, Vector3(9, 9, 9)) << "paused: frozen";
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isEmitting());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindLocalOnesFollow) {
    auto setup = [](SimulationSpace space) {
        // Captures space by value, because the returned lambda outlives the call that made it.
        return [space](ParticleSystem& p) {
            p.main.simulationSpace = space;
            p.main.playOnAwake = false;
            // With no speed and no shape the particle is born at the emitter's origin and stays
            // there, so only the transform can move it.
            p.main.startSpeed = 0.0f;
            p.shape.type = ParticleShapeType::None;
        };
    };
    ParticleSystem& world_ = Make(setup(SimulationSpace::World));
    ParticleSystem& local = Make(setup(SimulationSpace::Local));
    world_.Emit(1);
    local.Emit(1);
    world_.transform().SetPosition({5, 0, 0});
    local.transform().SetPosition({5, 0, 0});
    auto worldPos = [](ParticleSystem& ps) {
        return Vector3(ps.simulationToWorld() * Vector4(ps.particles()[0].position, 1));
    };
    EXPECT_EQ(worldPos(world_), Vector3(0));
    EXPECT_EQ(worldPos(local), Vector3(5, 0, 0));
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    // The return type is deduced by value, so a is a copy that does not depend on the first
    // system.
    auto run = [&] {
        ParticleSystem& ps = Make([](ParticleSystem& p) {
            p.main.playOnAwake = false;
            p.main.startLifetime = MinMaxFloat(1, 3);
            p.main.startColor = MinMaxColor(Colors::Red, Colors::Blue);
        });
        // The seed must be set before Emit, as the lifetimes and colours are drawn from ranges
        // when the particles are born.
        ps.SetSeed(99);
        ps.Emit(20);
        return ps.particles();
    };
    auto a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].startLifetime, b[i].startLifetime);
        EXPECT_EQ(a[i].color, b[i].color);
    }
}

}  // namespace
}  // namespace ws
