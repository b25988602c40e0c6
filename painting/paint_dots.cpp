/*
 * Lays dots along a track, ages them and turns a list of them into a mesh. Append puts new dots at
 * the end with the full growing time, so in a list filled only this way and aged by Grow the older
 * dots come first and settle first.
 */
#include "painting/paint_dots.h"

#include <cmath>

#include "engine/render/mesh.h"

namespace ws::PaintDots {

void Append(Vector2 start, Vector2 end, std::vector<PaintDot>& dots) {
    const float length = glm::length(end - start);
    if (!(length > 0)) return;
    // A length of 0.05 gives trunc(2.5) + 1 = 3 dots, about 0.0167 apart, so the gap never exceeds
    // kSpacing.
    const int n = static_cast<int>(length / kSpacing) + 1;
    const Vector2 step = (end - start) / length * (length / static_cast<float>(n));
    for (int i = 0; i < n; ++i) {
        const Vector2 p = start + step * static_cast<float>(i);
        dots.push_back({p.x, p.y, kStartRadius, kGrowSeconds});
    }
}

int Grow(std::vector<PaintDot>& dots, float speed, float dt) {
    int settled = -1;
    for (size_t i = 0; i < dots.size(); ++i) {
        PaintDot& dot = dots[i];
        if (dot.time > 0) {
            dot.radius += speed * dt;
            dot.time -= dt;
        } else {
            // A dot whose time runs out in this call is reported only by the next one, after it
            // has had its last growth.
            settled = static_cast<int>(i);
        }
    }
    return settled;
}

void BuildQuads(const std::vector<PaintDot>& dots, Mesh& mesh) {
    // The arrays are resized and then overwritten in full, so an empty list gives an empty mesh.
    mesh.positions.resize(dots.size() * 4);
    std::vector<Vector2>& uv = mesh.uv0();
    uv.resize(dots.size() * 4);
    mesh.indices.resize(dots.size() * 6);
    mesh.normals.clear();
    for (size_t i = 0; i < dots.size(); ++i) {
        const PaintDot& d = dots[i];
        const size_t v = i * 4;
        mesh.positions[v + 0] = {d.px - d.radius, d.py - d.radius, 0};
        mesh.positions[v + 1] = {d.px + d.radius, d.py - d.radius, 0};
        mesh.positions[v + 2] = {d.px - d.radius, d.py + d.radius, 0};
        mesh.positions[v + 3] = {d.px + d.radius, d.py + d.radius, 0};
        uv[v + 0] = {0, 0};
        uv[v + 1] = {1, 0};
        uv[v + 2] = {0, 1};
        uv[v + 3] = {1, 1};
        const uint32_t b = static_cast<uint32_t>(v);
        const uint32_t tri[6] = {b + 2, b + 1, b, b + 1, b + 2, b + 3};
        for (int k = 0; k < 6; ++k) mesh.indices[i * 6 + k] = tri[k];
    }
    mesh.MarkDirty();
}

}  // namespace ws::PaintDots
