#pragma once
// Seedable pseudo-random numbers. The sequence for a seed is fixed (xoshiro128** seeded through
// splitmix64, with our own mapping to ranges), so a `--seed N` run replays the same on every
// platform and standard library.
#include <cstdint>

#include "engine/math/math.h"

namespace ws {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED);
    void SetSeed(uint64_t seed);

    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, maxExclusive); gives `min` when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A point inside (or on) the circle of radius 1, uniform by area.
    Vector2 insideUnitCircle();
    // A direction of length 1, uniform over the sphere.
    Vector3 onUnitSphere();
    // A point inside the ball of radius 1, uniform by volume.
    Vector3 insideUnitSphere();

    // The generator of the run (the context's) that gameplay draws from unless it owns one.
    static Random& Default();
    // Reseeds the run's generator (the app's --seed flag lands here).
    static void Seed(uint64_t seed) { Default().SetSeed(seed); }
    // A seed read off the clocks, for a run started without --seed: each start, and each device,
    // draws its own offers and particles.
    static uint64_t ClockSeed();

private:
    uint32_t s_[4];
};

}  // namespace ws
