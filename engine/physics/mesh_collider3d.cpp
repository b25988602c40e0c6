/*
 * Tests rays against a triangle mesh on the CPU, without a physics engine. SetMesh checks and
 * copies the geometry and works out its local bounds; Raycast takes the ray into local space,
 * rejects it early against those bounds, then tries each triangle and keeps the nearest hit.
 * Raycast indexes the arrays unchecked, so it relies on SetMesh having refused bad indices.
 */
#include "engine/physics/mesh_collider3d.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"

namespace ws {
namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Slab test: does the ray (origin o, direction d) pass through the box within [0, maxT]?
bool HitsBox(const Bounds& b, Vector3 o, Vector3 d, float maxT) {
    Vector3 lo = b.min(), hi = b.max();
    float t0 = 0, t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes never crosses them, so it only has to start
        // between them. This also avoids dividing by almost zero.
        if (std::abs(d[i]) < 1e-20f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float a = (lo[i] - o[i]) * inv, c = (hi[i] - o[i]) * inv;
        // A ray running towards the negative side meets the high plane first. From 5 along -1, a
        // box from 2 to 4 gives 3 and 1, swapped to enter at 1 and leave at 3.
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void MeshCollider3D::SetMesh(std::span<const Vector3> positions, std::span<const uint32_t> indices,
                             std::span<const Vector2> uvs) {
    // The input is checked in full before a member changes. If several things are wrong, the
    // message names the last one found.
    const char* problem = nullptr;
    if (indices.size() % 3 != 0) problem = "the index count is not a multiple of 3";
    if (!uvs.empty() && uvs.size() != positions.size()) problem = "there is not one uv per position";
    for (uint32_t i : indices)
        if (i >= positions.size()) problem = "an index points past the last position";
    for (Vector3 p : positions)
        if (!Finite(p)) problem = "a position is not a number";
    if (problem) {
        if (!warned_)
            Log::Error("MeshCollider3D on '" + gameObject().name() + "': " + problem + "; it hits nothing");
        warned_ = true;
        // A refused mesh also removes the previous one, so rays do not go on hitting outdated
        // geometry.
        ClearMesh();
        return;
    }
    warned_ = false;
    positions_.assign(positions.begin(), positions.end());
    indices_.assign(indices.begin(), indices.end());
    uvs_.assign(uvs.begin(), uvs.end());
    localBounds_ = Bounds();
    if (!positions_.empty()) {
        // Starting from the first vertex keeps the default box from being counted into the bounds.
        localBounds_.SetMinMax(positions_[0], positions_[0]);
        for (Vector3 p : positions_) localBounds_.Encapsulate(p);
    }
}

void MeshCollider3D::ClearMesh() {
    positions_.clear();
    indices_.clear();
    uvs_.clear();
    localBounds_ = Bounds();
}

std::optional<RaycastHit3D> MeshCollider3D::Raycast(const Ray& ray, float maxDistance) const {
    if (indices_.empty() || !isActiveAndEnabled()) return std::nullopt;
    float len = glm::length(ray.direction);
    if (!Finite(ray.origin) || !(len > 0) || !std::isfinite(len) || !(maxDistance > 0)) return std::nullopt;
    if (!std::isfinite(maxDistance)) maxDistance = std::numeric_limits<float>::max();

    // Work in local space with the direction mapped linearly, so the ray parameter stays the world
    // distance along the unit world direction.
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    Matrix4x4 toLocal = glm::inverse(toWorld);
    Vector3 o = Vector3(toLocal * Vector4(ray.origin, 1));
    // The zero in w leaves translation out, and the result is deliberately not normalised. Under a
    // uniform scale of 2 the local direction has length 0.5, so a face 3 local units away is met
    // at t = 6, its world distance.
    Vector3 d = Vector3(toLocal * Vector4(ray.direction / len, 0));
    if (!Finite(o) || !Finite(d) || !HitsBox(localBounds_, o, d, maxDistance)) return std::nullopt;
    // A mirroring transform swaps which side of a face is its front.
    float handedness = glm::determinant(glm::mat3(toWorld)) < 0 ? -1.0f : 1.0f;

    float bestT = maxDistance;
    int best = -1;
    float bestU = 0, bestV = 0;
    for (size_t tri = 0; tri + 2 < indices_.size(); tri += 3) {
        Vector3 a = positions_[indices_[tri]], b = positions_[indices_[tri + 1]],
                c = positions_[indices_[tri + 2]];
        // This is the Möller–Trumbore test: it solves for t and for the weights u of b and v of c
        // without first computing the plane. Each weight is checked as soon as it is known, so
        // most misses end early.
        Vector3 e1 = b - a, e2 = c - a;
        Vector3 p = glm::cross(d, e2);
        float det = glm::dot(e1, p);
        // det is minus the facing of cross(e1, e2) against the ray: positive means a front face.
        if (!hitBackFaces && det * handedness <= 0) continue;
        // A determinant near zero means the ray runs along the triangle's plane or the triangle
        // has no area; dividing by it would give meaningless weights.
        if (std::abs(det) < 1e-12f) continue;
        float inv = 1.0f / det;
        Vector3 s = o - a;
        float u = glm::dot(s, p) * inv;
        if (u < 0 || u > 1) continue;
        Vector3 q = glm::cross(s, e1);
        float v = glm::dot(d, q) * inv;
        if (v < 0 || u + v > 1) continue;
        float t = glm::dot(e2, q) * inv;
        // bestT starts at maxDistance and shrinks with each hit, so one comparison enforces both
        // the range and the nearest hit. At equal distance the later triangle wins.
        if (t < 0 || t > bestT) continue;
        bestT = t;
        best = static_cast<int>(tri / 3);
        bestU = u;
        bestV = v;
    }
    if (best < 0) return std::nullopt;

    size_t i0 = indices_[static_cast<size_t>(best) * 3], i1 = indices_[static_cast<size_t>(best) * 3 + 1],
           i2 = indices_[static_cast<size_t>(best) * 3 + 2];
    RaycastHit3D hit;
    hit.distance = bestT;
    hit.point = ray.origin + ray.direction / len * bestT;
    hit.triangleIndex = best;
    // The weights follow the triangle's index order and sum to 1: u = 0.25 and v = 0.5 leave 0.25
    // for the first vertex.
    hit.barycentricCoordinate = {1 - bestU - bestV, bestU, bestV};
    Vector3 localNormal = glm::cross(positions_[i1] - positions_[i0], positions_[i2] - positions_[i0]);
    // Normals need the inverse transpose to stay perpendicular under uneven scale. The handedness
    // factor undoes the flip of a mirroring transform, so the normal points out of the front side,
    // even when the back was hit.
    Vector3 n = glm::transpose(glm::mat3(toLocal)) * localNormal * handedness;
    // A zero vector is returned when the length is zero, since normalising it would produce NaN.
    hit.normal = glm::length(n) > 0 ? glm::normalize(n) : Vector3(0);
    if (!uvs_.empty()) {
        const Vector3& w = hit.barycentricCoordinate;
        hit.textureCoord = uvs_[i0] * w.x + uvs_[i1] * w.y + uvs_[i2] * w.z;
    }
    hit.collider = const_cast<MeshCollider3D*>(this);
    return hit;
}

}  // namespace ws
