#pragma once
// The tunable settings of a particle system, as plain data a scene file can fill in.
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/random.h"

namespace ws {

// A constant, or a value drawn uniformly between two constants for each particle.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float constant)
        : min(constant), max(constant) {}  // NOLINT: a plain number reads as a constant
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Sample(Random& r) const { return min == max ? min : r.Range(min, max); }
};

// A constant colour, or one blended at random between two.
struct MinMaxColor {
    Color min{1};
    Color max{1};
    MinMaxColor() = default;
    MinMaxColor(Color constant) : min(constant), max(constant) {}  // NOLINT
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
    Color Sample(Random& r) const { return min == max ? min : glm::mix(min, max, r.value()); }
};

enum class SimulationSpace {
    Local,  // particles ride along with the emitter's transform
    World,  // particles stay where they were born
};

struct ParticleMain {
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxFloat startDelay = 0.0f;
    MinMaxFloat startLifetime = 5.0f;
    MinMaxFloat startSpeed = 5.0f;
    MinMaxFloat startSize = 1.0f;
    MinMaxFloat startRotation = 0.0f;  // degrees about the view axis
    MinMaxColor startColor = Colors::White;
    float gravityModifier = 0;  // times the world's gravity (0, -9.81, 0)
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool unscaledTime = false;
};

struct ParticleBurst {
    float time = 0;  // seconds into the system's duration
    int count = 10;
    int cycles = 1;  // how many times it fires, `interval` apart
    float interval = 0.01f;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { None, Cone, Circle, Sphere, Box, Edge };

// Where particles are born and which way they set off, in the emitter's local space.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25;  // cone: half-angle of the spread, degrees
    float radius = 1;  // cone base, circle, sphere; half the length of an edge
    Vector3 boxSize{1};
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Gradient color;  // multiplies the start colour
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Constant(0, 1, 1);  // multiplies the start size, over 0..1 of life
};

struct ParticleRotationOverLifetime {
    bool enabled = false;
    MinMaxFloat angularVelocity = 45.0f;  // degrees per second
};

}  // namespace ws
