#pragma once
// What the spray can aims at: not the turned mesh itself but a coarse, fattened half-shell of the
// piece, the side that faces the player. Fattening it lets a finger just beside a slim waist still
// find the wood, and half a turn of 18 segments is cheap enough to cast a ray at every frame.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace ws {

struct RaycastProxyMesh {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
};

struct SprayProxyShape {
    static constexpr float kSimplifyTolerance = 0.025f;
    // How far the proxy stands out from the wood.
    static constexpr float kInflation = 0.35f;
    static constexpr int kCircumferenceSegmentCount = 18;
};

// The profile edge thinned and pushed kInflation outward: the two axis ends stay, the points next
// to them (standing on the end faces) only go up, every other point moves along its outward normal.
std::vector<Vector2> InflateRaycastEdge(std::span<const Vector2> edgePoints);

// Refills `mesh` with the proxy of `edgePoints` (profile edge, (axis, radius)) around the x axis:
// half a turn of rings (n/2 + 1 vertices each) plus a full disc at each end. An edge that thins to
// one point or none leaves `mesh` as it was and gives false. `n` is the segment count of a full
// turn; it is even and at least 4, or the nearest such count is used.
bool BuildMeshForRaycast(RaycastProxyMesh& mesh, std::span<const Vector2> edgePoints, Vector2 basePos,
                         int n = SprayProxyShape::kCircumferenceSegmentCount);

}  // namespace ws
