#pragma once
// Smooth value noise that repeats every `periodU` lattice cells along u and `periodV` along v, so
// the textures made from it tile seamlessly around a log or across a table top. Sampling
// (x * periodU, y * periodV) for x, y in [0, 1) covers exactly one tile; unequal periods stretch
// the noise along the grain.
namespace ws {

// In [0, 1]; (u, v) in lattice cells.
float TileNoise(float u, float v, int periodU, int periodV, unsigned seed);
// Octaves of TileNoise, each twice as fine and half as strong; in [0, 1].
float TileFbm(float u, float v, int periodU, int periodV, int octaves, unsigned seed);

}  // namespace ws
