#include "core/catalogue/tile_noise.h"

#include <cmath>
#include <cstdint>

namespace ws {

namespace {

float Lattice(int x, int y, int periodU, int periodV, unsigned seed) {
    x = ((x % periodU) + periodU) % periodU;
    y = ((y % periodV) + periodV) % periodV;
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float TileNoise(float u, float v, int periodU, int periodV, unsigned seed) {
    if (periodU < 1) periodU = 1;
    if (periodV < 1) periodV = 1;
    float fu = std::floor(u), fv = std::floor(v);
    int x = static_cast<int>(fu), y = static_cast<int>(fv);
    float tx = Smooth(u - fu), ty = Smooth(v - fv);
    float a = Lattice(x, y, periodU, periodV, seed), b = Lattice(x + 1, y, periodU, periodV, seed);
    float c = Lattice(x, y + 1, periodU, periodV, seed), d = Lattice(x + 1, y + 1, periodU, periodV, seed);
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
    return weight > 0 ? sum / weight : 0;
}

}  // namespace ws
