/*
 * Runs a particle system on the CPU, from birth through motion to death. Update hands a time step
 * to Simulate, which first ages and moves the live particles and then walks the emission clock,
 * where EmitScheduled works out how many are due and EmitOne builds each one. Three flags steer
 * this: playing_, paused_ and stoppedEmitting_, so a system can stop emitting while its last
 * particles live on. Random choices draw from random_ in a fixed order, so reordering the draws
 * changes what a given seed produces.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/world.h"

namespace ws {

namespace {
constexpr Vector3 kGravity{0, -9.81f, 0};
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
    const Time& t = world().time();
    Simulate(main.unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

// A paused system only resumes, with its clock and delay kept, and one still emitting is left
// alone. In the remaining cases the clock, the emission debt and the start delay begin afresh,
// while particles already alive stay. That includes a one-shot that has finished emitting but
// still has live particles.
void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && !stoppedEmitting_) return;
    playing_ = true;
    stoppedEmitting_ = false;
    time_ = 0;
    emitDebt_ = 0;
    delayLeft_ = std::max(0.0f, main.startDelay.Sample(random_));
}

// Dropping the pause as well matters: Simulate does nothing while paused_ is set, so the particles
// left behind would otherwise hang frozen instead of living out their time.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    stoppedEmitting_ = true;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not queued for later. A negative maxParticles counts as
    // zero.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Vector3 pos(0), dir(0, 0, 1);
    switch (shape.type) {
        case ParticleShapeType::None:
            break;
        case ParticleShapeType::Cone: {
            // Born on the base disc, tilted outward more the farther from the axis it is.
            Vector2 d = random_.insideUnitCircle();
            pos = Vector3(d * shape.radius, 0);
            // The clamp stops short of 90 degrees, where the tangent runs off to infinity. With an
            // angle of 45 the tangent is 1, so a particle born at the rim, d = (1, 0), heads along
            // (1, 0, 1), 45 degrees off the axis, while one at the centre goes straight along z.
            float tilt = std::tan(std::clamp(shape.angle, 0.0f, 89.9f) * kDeg2Rad);
            dir = glm::normalize(Vector3(d * tilt, 1));
            break;
        }
        case ParticleShapeType::Circle: {
            float a = random_.value() * 2 * kPi;
            // The square root spreads births evenly over the area. A draw of 0.25 gives half the
            // radius, and the disc inside that holds a quarter of the area; without the root they
            // would crowd the centre.
            float r = std::sqrt(random_.value()) * shape.radius;
            dir = Vector3(std::cos(a), std::sin(a), 0);
            pos = dir * r;
            break;
        }
        case ParticleShapeType::Sphere: {
            dir = random_.onUnitSphere();
            // The cube root does the same for volume: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the sphere.
            pos = dir * (std::cbrt(random_.value()) * shape.radius);
            break;
        }
        case ParticleShapeType::Box:
            pos = (Vector3(random_.value(), random_.value(), random_.value()) - 0.5f) * shape.boxSize;
            break;
        case ParticleShapeType::Edge:
            pos = Vector3(random_.Range(-shape.radius, shape.radius), 0, 0);
            dir = Vector3(0, 1, 0);
            break;
    }
    Particle p;
    float speed = main.startSpeed.Sample(random_);
    // World-space particles take the emitter's transform once, at birth, so later moves of the
    // emitter leave them alone. Local ones stay untransformed until simulationToWorld maps them.
    if (main.simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(pos);
        p.velocity = t.TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.startLifetime = p.remainingLifetime = std::max(0.0f, main.startLifetime.Sample(random_));
    p.startSize = p.size = main.startSize.Sample(random_);
    p.rotation = main.startRotation.Sample(random_);
    p.angularVelocity =
        rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Sample(random_) : 0.0f;
    p.startColor = p.color = main.startColor.Sample(random_);
    p.randomSeed = random_.NextUInt();
    if (p.remainingLifetime <= 0) return;
    Refresh(p);
    particles_.push_back(p);
}

void ParticleSystem::Refresh(Particle& p) const {
    float age = p.normalizedAge();
    p.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(age) : 1.0f);
    p.color = p.startColor * (colorOverLifetime.enabled ? colorOverLifetime.color.Evaluate(age) : Color(1));
}

void ParticleSystem::EmitScheduled(float from, float to) {
    if (!emission.enabled) return;
    // The debt carries the fraction between steps, so the rate holds at any frame length. At 10
    // per second, a step of 0.25 owes 2.5: two are born and 0.5 stays, and the next such step owes
    // 3.
    emitDebt_ += std::max(0.0f, emission.rateOverTime) * (to - from);
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    // Bursts fire once the clock reaches them: [from, to) with the very start included.
    for (const ParticleBurst& b : emission.bursts) {
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            // With time 1, interval 0.5 and 3 cycles, the burst fires at 1, 1.5 and 2. In a
            // duration of 2 the last is not reached, because the end of the range is excluded.
            float at = b.time + static_cast<float>(c) * b.interval;
            if (at >= from && at < to) Emit(b.count);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || !(dt > 0)) return;
    // Age and move what is alive first, so particles born this frame start with their full life.
    Vector3 gravity = kGravity * main.gravityModifier;
    // Gravity points down in the world but local velocities are in the emitter's frame, so it is
    // turned into that frame anew each step, following an emitter that rotates.
    if (main.simulationSpace == SimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        Refresh(p);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (!playing_ || stoppedEmitting_) {
        // A finished one-shot counts as playing until its last particle dies.
        if (playing_ && particles_.empty()) playing_ = false;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // What the step has left after the delay runs out still goes to emission: a delay of 0.3
        // and a step of 0.5 leave 0.2.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    // The floor keeps each pass of the loop moving forward; a duration of zero would give steps of
    // zero and never end.
    float duration = std::max(0.0001f, main.duration);
    // A long step may wrap a looping system's duration more than once.
    while (dt > 0) {
        // The step is cut at the end of the cycle. At time 4.9 of 5, a dt of 0.3 emits for 0.1,
        // wraps to 0 and emits for the other 0.2.
        float step = std::min(dt, duration - time_);
        EmitScheduled(time_, time_ + step);
        time_ += step;
        dt -= step;
        if (time_ >= duration) {
            if (!main.looping) {
                stoppedEmitting_ = true;
                break;
            }
            time_ = 0;
        }
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

// Dead entries are skipped without counting towards the cap. The size and color passed in last
// only until the next Simulate, where Refresh derives them again from the start values.
void ParticleSystem::SetParticles(const std::vector<Particle>& in) {
    particles_.clear();
    for (const Particle& p : in) {
        if (static_cast<int>(particles_.size()) >= main.maxParticles) break;
        if (p.remainingLifetime > 0) particles_.push_back(p);
    }
}

Matrix4x4 ParticleSystem::simulationToWorld() const {
    return main.simulationSpace == SimulationSpace::World ? Matrix4x4(1) : transform().localToWorldMatrix();
}

}  // namespace ws
