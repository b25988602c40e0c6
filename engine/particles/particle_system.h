#pragma once
// A CPU particle system: emits from a shape, moves particles under gravity, fades and sizes them
// over their life. It simulates in Update with the frame's delta; drawing (camera-facing quads)
// reads particles() and simulationToWorld().
#include <vector>

#include "engine/component.h"
#include "engine/particles/particle_settings.h"

namespace ws {

struct Particle {
    Vector3 position{0};  // in simulation space (see ParticleMain::simulationSpace)
    Vector3 velocity{0};
    float startLifetime = 1;
    float remainingLifetime = 1;  // the particle dies at 0
    float startSize = 1;
    float size = 1;             // start size times the size-over-life curve
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    Color startColor{1};
    Color color{1};  // start colour times the colour-over-life gradient
    uint32_t randomSeed = 0;

    // 0 at birth, 1 at death.
    float normalizedAge() const {
        return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

class ParticleSystem : public Component {
public:
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleRotationOverLifetime rotationOverLifetime;

    // Starts (or resumes after Pause) emitting from the beginning of the duration.
    void Play();
    // Stops emitting; live particles keep going unless `clear`.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Emits now, whether playing or not (up to maxParticles).
    void Emit(int count);
    // Moves the whole system on by `dt` seconds (what Update does each frame; also prewarming).
    void Simulate(float dt);
    void SetSeed(uint64_t seed) { random_.SetSeed(seed); }

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !stoppedEmitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float time() const { return time_; }

    const std::vector<Particle>& particles() const { return particles_; }
    // Copies the live particles into `out`; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles (at most maxParticles); particles with no life left go.
    void SetParticles(const std::vector<Particle>& in);
    // Maps particle positions to world space.
    Matrix4x4 simulationToWorld() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne();
    void EmitScheduled(float from, float to);
    void Refresh(Particle& p) const;

    std::vector<Particle> particles_;
    Random random_{Random::Default().NextUInt()};
    bool playing_ = false;
    bool paused_ = false;
    bool stoppedEmitting_ = false;
    float delayLeft_ = 0;
    float time_ = 0;
    float emitDebt_ = 0;  // fraction of a particle owed by rateOverTime
};

}  // namespace ws
