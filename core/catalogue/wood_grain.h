#pragma once
// Generated wood. Every species in the catalogue is a handful of numbers (two colours, the ring
// spacing, how much the rings wander), and its textures are drawn from them at first use, so the
// game ships no wood pictures. All images tile in both directions; the grain runs along x, which
// is the lathe axis on a log and the long side of a board.
#include "engine/math/math.h"
#include "engine/render/image.h"

namespace ws {

struct WoodGrain {
    Color light{0.86f, 0.68f, 0.45f, 1};  // earlywood
    Color dark{0.62f, 0.42f, 0.24f, 1};   // latewood, at the end of each ring
    float ringSpacing = 0.08f;            // texture heights between rings (0.01 to 1)
    float ringSharpness = 0.5f;           // 0: soft bands (maple), 1: crisp dark lines (oak, ash)
    float figure = 0.3f;                  // how far the rings wander: cathedrals, curl
    float pores = 0.1f;                   // dark flecks along the grain of open-grained woods
    float noise = 0.08f;                  // fine fibre noise
    unsigned seed = 1;
};

struct BarkLook {
    Color color{0.36f, 0.25f, 0.17f, 1};
    Color furrow{0.16f, 0.10f, 0.06f, 1};
    float ridges = 9;        // ridges across the texture height
    float roughness = 0.5f;  // 0: smooth (cherry, birch), 1: deep broken furrows (oak)
    unsigned seed = 1;
};

// `size` x `size` pixels.
Image MakeWoodGrainImage(const WoodGrain& grain, int size = 256);
Image MakeBarkImage(const BarkLook& bark, int size = 256);
// A tangent-space normal map of `height`'s brightness (dark is low), `strength` steepening it.
Image MakeNormalMap(const Image& height, float strength = 2);

}  // namespace ws
