/*
 * Builds closed or flat shapes as ready-to-draw Mesh values, filling positions, normals, one UV
 * set and indices together so that the arrays stay the same length. Box and Quad are put together
 * from AddQuad, while Sphere and Cylinder walk a grid of angles and then join neighbouring
 * vertices. Each shape computes its bounds last, once the positions are final.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>

namespace ws::Primitives {

namespace {

// Adds a quad from four corners listed clockwise as seen from the side it faces.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Taken before the corners are added, so the indices point at this quad: the second face of a
    // box has base 4 and uses 4, 5, 6 and 4, 6, 7.
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    for (Vector3 p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    // Pairs with the corner order: a is the texture's (0, 0) corner and c its (1, 1) corner, so
    // callers start at the lower left and go up.
    m.uv[0].insert(m.uv[0].end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Faces don't share corners, since each needs its own normal and UVs: 24 vertices and 36 indices.
Mesh Box(Vector3 size) {
    Mesh m;
    Vector3 h = size * 0.5f;
    auto P = [&](float x, float y, float z) { return Vector3(x * h.x, y * h.y, z * h.z); };
    AddQuad(m, P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1));  // front, facing -z
    AddQuad(m, P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1));      // back
    AddQuad(m, P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1));  // left
    AddQuad(m, P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1));      // right
    AddQuad(m, P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1));      // top
    AddQuad(m, P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1));  // bottom
    m.RecalculateBounds();
    return m;
}

Mesh Quad(Vector2 size) {
    Mesh m;
    Vector2 h = size * 0.5f;
    AddQuad(m, {-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0});
    m.RecalculateBounds();
    return m;
}

Mesh Sphere(float radius, int segments, int rings) {
    // Fewer than three segments or two rings would enclose no volume.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Mesh m;
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        float phi = v * kPi;
        // Runs one past the last segment, repeating the first column with u = 1. Without that seam
        // the last strip would squeeze the whole texture backwards.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            float theta = u * 2 * kPi;
            // The poles are exact points, so no sliver triangle there gets a stray normal.
            float ring = (r == 0 || r == rings) ? 0.0f : std::sin(phi);
            Vector3 n(ring * std::cos(theta), r == 0 ? -1.0f : (r == rings ? 1.0f : -std::cos(phi)),
                      ring * std::sin(theta));
            m.positions.push_back(n * radius);
            m.normals.push_back(n);
            m.uv[0].push_back({u, v});
        }
    }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // b is the vertex one ring above a. With 24 segments a row holds 25 vertices, so ring
            // 1, segment 0 gives a = 25 and b = 50.
            uint32_t a = r * row + s, b = a + row;
            // Quads touching a pole are triangles: leave out the half with no area.
            if (r + 1 < static_cast<uint32_t>(rings)) m.indices.insert(m.indices.end(), {a, b, b + 1});
            if (r > 0) m.indices.insert(m.indices.end(), {a, b + 1, a + 1});
        }
    m.RecalculateBounds();
    return m;
}

Mesh Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    float h = height * 0.5f;
    for (int s = 0; s <= segments; ++s) {
        float u = static_cast<float>(s) / segments;
        float theta = u * 2 * kPi;
        Vector3 n(std::cos(theta), 0, std::sin(theta));
        for (float y : {-h, h}) {
            m.positions.push_back(n * radius + Vector3(0, y, 0));
            m.normals.push_back(n);
            m.uv[0].push_back({u, y > 0 ? 1.0f : 0.0f});
        }
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // Each column adds its bottom vertex and then its top one, so column 1 starts at 2 and its
        // quad is 2, 3, 5 and 2, 5, 4.
        uint32_t a = s * 2;
        m.indices.insert(m.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // Caps: fans around a centre vertex, wound to face out along -y and +y.
    for (float y : {-h, h}) {
        // The caps have their own rim vertices because their normals point along y, not outwards.
        // With 24 segments the sides use 0 to 49, the first centre is 50 and its rim is 51 to 75.
        uint32_t centre = static_cast<uint32_t>(m.positions.size());
        Vector3 n(0, y > 0 ? 1.0f : -1.0f, 0);
        m.positions.push_back({0, y, 0});
        m.normals.push_back(n);
        m.uv[0].push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float theta = static_cast<float>(s) / segments * 2 * kPi;
            m.positions.push_back({std::cos(theta) * radius, y, std::sin(theta) * radius});
            m.normals.push_back(n);
            m.uv[0].push_back({0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // Both rims run through the angles in the same direction, which looks clockwise from
            // one end only, so the top cap swaps its last two indices.
            uint32_t a = centre + 1 + s;
            if (y > 0)
                m.indices.insert(m.indices.end(), {centre, a + 1, a});
            else
                m.indices.insert(m.indices.end(), {centre, a, a + 1});
        }
    }
    m.RecalculateBounds();
    return m;
}

}  // namespace ws::Primitives
