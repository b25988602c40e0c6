#include "core/catalogue/wood_grain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/catalogue/parallel_rows.h"
#include "core/catalogue/tile_noise.h"

namespace ws {

namespace {

float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Color Opaque(Color c) {
    c.a = 1;
    return glm::clamp(c, Color(0), Color(1));
}

// The sum of the latewood ramp frac(t)^power from 0 to t: the box filter below needs it.
float RampIntegral(float t, float power) {
    const float whole = std::floor(t);
    return (whole + std::pow(t - whole, power + 1)) / (power + 1);
}

}  // namespace

Image MakeWoodGrainImage(const WoodGrain& grain, int size) {
    size = std::max(size, 1);
    Image img(size, size);
    // A whole number of rings per tile keeps the top edge meeting the bottom one.
    const int rings =
        std::max(1, static_cast<int>(std::lround(1.0f / std::clamp(grain.ringSpacing, 0.01f, 1.0f))));
    // Latewood grows darker towards the ring's end; sharper woods keep it to a thin line.
    const float latePower = 1.5f + 6.5f * Clamp01(grain.ringSharpness);
    // The ring phase first, so each pixel can see how fast it changes across itself.
    std::vector<float> phases(static_cast<size_t>(size) * size);
    ForEachRowInParallel(size, size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            float u = x / float(size), v = y / float(size);
            float warp = (TileFbm(u * 3, v * 3, 3, 3, 3, grain.seed) - 0.5f) * 2;
            float wave = std::sin(2 * kPi * (u * 2 + 0.3f * TileNoise(v * 2, u * 2, 2, 2, grain.seed + 7)));
            phases[static_cast<size_t>(y) * size + x] =
                v * rings + grain.figure * (warp * 2.5f + wave * 0.6f);
        }
    });
    // Across the tile's top edge the phase runs on by `rings`.
    auto phaseAt = [&](int x, int y) {
        const float carry = y < 0 ? -float(rings) : y >= size ? float(rings) : 0.0f;
        x = (x % size + size) % size;
        y = (y % size + size) % size;
        return phases[static_cast<size_t>(y) * size + x] + carry;
    };
    ForEachRowInParallel(size, size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            float u = x / float(size), v = y / float(size);
            const float phase = phaseAt(x, y);
            // A ring ends in a sudden drop from latewood back to earlywood. Sampled once a pixel
            // that drop lands on whole pixels and shows as a staircase wherever the rings run
            // aslant; averaging the ramp over a pixel and a half of phase puts the drop between
            // pixels, where the texture filter then draws it smooth.
            const float du = (phaseAt(x + 1, y) - phaseAt(x - 1, y)) * 0.5f;
            const float dv = (phaseAt(x, y + 1) - phaseAt(x, y - 1)) * 0.5f;
            const float footprint = 1.5f * std::sqrt(du * du + dv * dv);
            float late;
            if (footprint > 1e-4f)
                late = (RampIntegral(phase + footprint / 2, latePower) -
                        RampIntegral(phase - footprint / 2, latePower)) /
                       footprint;
            else
                late = std::pow(phase - std::floor(phase), latePower);
            float fibre = TileFbm(u * 16, v * 128, 16, 128, 2, grain.seed + 11) - 0.5f;
            float pore = TileNoise(u * 24, v * 192, 24, 192, grain.seed + 23);
            float fleck = Clamp01((pore - (1 - grain.pores * 0.6f)) * 6) * Clamp01(grain.pores * 4);
            Color c = glm::mix(grain.light, grain.dark, Clamp01(late + fleck * 0.6f));
            c *= 1 + grain.noise * fibre * 2;
            img.SetPixel(x, y, Opaque(c));
        }
    });
    return img;
}

Image MakeBarkImage(const BarkLook& bark, int size) {
    size = std::max(size, 1);
    Image img(size, size);
    const int ridges = std::max(1, static_cast<int>(std::lround(bark.ridges)));
    const float rough = Clamp01(bark.roughness);
    ForEachRowInParallel(size, size, [&](int y) {
        for (int x = 0; x < size; ++x) {
            float u = x / float(size), v = y / float(size);
            float warp = (TileFbm(u * 4, v * 4, 4, 4, 3, bark.seed) - 0.5f) * (0.5f + rough);
            float phase = v * ridges + warp;
            // 0 in the furrow, 1 on the ridge.
            float ridge = std::abs(std::sin(kPi * phase));
            // Rough bark breaks its ridges into plates along the grain.
            float plates = TileNoise(u * 6, v * ridges, 6, ridges, bark.seed + 5);
            float depth = Clamp01(ridge * (1 - rough * 0.6f * plates));
            float grit = TileFbm(u * 32, v * 32, 32, 32, 2, bark.seed + 9) - 0.5f;
            Color c = glm::mix(bark.furrow, bark.color, std::pow(depth, 0.6f));
            c *= 1 + grit * 0.35f;
            img.SetPixel(x, y, Opaque(c));
        }
    });
    return img;
}

Image MakeNormalMap(const Image& height, float strength) {
    Image out(height.width, height.height);
    if (height.empty()) return out;
    auto h = [&](int x, int y) {
        x = (x % height.width + height.width) % height.width;
        y = (y % height.height + height.height) % height.height;
        return Luminance(height.GetPixel(x, y));
    };
    for (int y = 0; y < height.height; ++y)
        for (int x = 0; x < height.width; ++x) {
            float dx = (h(x + 1, y) - h(x - 1, y)) * strength;
            float dy = (h(x, y + 1) - h(x, y - 1)) * strength;
            Vector3 n = glm::normalize(Vector3(-dx, -dy, 1));
            out.SetPixel(x, y, Color(n * 0.5f + 0.5f, 1));
        }
    return out;
}

}  // namespace ws
