/*
 * Hashes integer lattice points into repeatable values and blends the four around each sample.
 * Wrapping the lattice coordinates before hashing makes the noise repeat, and TileFbm doubles the
 * periods along with the coordinates so every octave fits the same tile.
 */
#include "core/catalogue/tile_noise.h"

#include <cmath>
#include <cstdint>

namespace ws {

namespace {

int Wrap(int i, int period) {
    // The remainder of a negative number is negative or zero in C++, hence the second step: -1
    // with period 4 gives 3.
    return ((i % period) + period) % period;
}

// `x` and `y` already wrapped into their periods.
float Lattice(int x, int y, unsigned seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // A float holds 24-bit integers exactly, so the low 24 bits map onto 0 to 1 inclusive.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Smooth(float t) {
    // The slope is zero at 0 and 1, which hides creases between cells.
    return t * t * (3 - 2 * t);
}

}  // namespace

float TileNoise(float u, float v, int periodU, int periodV, unsigned seed) {
    if (periodU < 1) periodU = 1;
    if (periodV < 1) periodV = 1;
    float fu = std::floor(u), fv = std::floor(v);
    // Wrapped once, not at each of the four corners: every generated look samples this per pixel.
    const int x0 = Wrap(static_cast<int>(fu), periodU), y0 = Wrap(static_cast<int>(fv), periodV);
    const int x1 = x0 + 1 == periodU ? 0 : x0 + 1, y1 = y0 + 1 == periodV ? 0 : y0 + 1;
    float tx = Smooth(u - fu), ty = Smooth(v - fv);
    float a = Lattice(x0, y0, seed), b = Lattice(x1, y0, seed);
    float c = Lattice(x0, y1, seed), d = Lattice(x1, y1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float TileFbm(float u, float v, int periodU, int periodV, int octaves, unsigned seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += TileNoise(u, v, periodU, periodV, seed + static_cast<unsigned>(i) * 101u) * amplitude;
        weight += amplitude;
        u *= 2;
        v *= 2;
        periodU *= 2;
        periodV *= 2;
        amplitude *= 0.5f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; with none the result is 0.
    return weight > 0 ? sum / weight : 0;
}

}  // namespace ws
