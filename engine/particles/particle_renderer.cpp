/*
 * Draws a particle system as one mesh with a quad for each particle. CollectDraws finds the system
 * on the same object, falls back to a shared soft-dot material if none is set, has BuildMesh
 * refill the mesh from the current particles, and appends one render item. With no system or no
 * particles it appends nothing.
 */
#include "engine/particles/particle_renderer.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/particles/particle_system.h"

namespace ws {

std::shared_ptr<Texture2D> ParticleRenderer::DefaultDot() {
    static std::shared_ptr<Texture2D> dot = [] {
        const int n = 32;
        Image img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                // Falls from 1 at the centre to 0 at radius 1, so the corners are transparent. The
                // cubic below flattens the fade at both ends.
                float a = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
                img.SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
        return Texture2D::FromImage(std::move(img));
    }();
    return dot;
}

void ParticleRenderer::BuildMesh(const ParticleSystem& system, Mesh& mesh) {
    const auto& ps = system.particles();
    const Matrix4x4 toWorld = system.simulationToWorld();
    size_t n = ps.size();
    mesh.positions.resize(n * 4);
    mesh.colors.resize(n * 4);
    mesh.uv[0].resize(n * 4);
    mesh.uv[1].resize(n * 4);
    mesh.indices.resize(n * 6);
    // Corners and uvs are paired by index, and the triangle indices below depend on this order.
    static const Vector2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = ps[i];
        Vector3 centre = Vector3(toWorld * Vector4(p.position, 1));
        // Negating the angle makes positive rotation turn clockwise with x right and y up: at 90
        // degrees an offset of (0.5, 0) becomes (0, -0.5).
        float c = std::cos(-p.rotation * kDeg2Rad), s = std::sin(-p.rotation * kDeg2Rad);
        for (int k = 0; k < 4; ++k) {
            Vector2 o = corners[k] * p.size;
            size_t v = i * 4 + static_cast<size_t>(k);
            // All four vertices sit on the particle's centre; the rotated, sized corner offset
            // travels in uv[1]. Only the centre goes through toWorld, so that matrix does not
            // scale the offset.
            mesh.positions[v] = centre;
            mesh.colors[v] = p.color;
            mesh.uv[0][v] = uvs[k];
            mesh.uv[1][v] = {o.x * c - o.y * s, o.x * s + o.y * c};
        }
        // Clockwise as the camera sees it: lower-left, upper-left, upper-right, lower-right.
        uint32_t b = static_cast<uint32_t>(i * 4);
        uint32_t* idx = &mesh.indices[i * 6];
        idx[0] = b;
        idx[1] = b + 1;
        idx[2] = b + 2;
        idx[3] = b;
        idx[4] = b + 2;
        idx[5] = b + 3;
    }
    mesh.normals.clear();
    mesh.RecalculateBounds();
    mesh.MarkDirty();
}

void ParticleRenderer::CollectDraws(std::vector<RenderItem>& out) {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    if (!material) {
        static std::shared_ptr<Material> shared = [] {
            auto m = std::make_shared<Material>("particle");
            m->SetTexture("_MainTex", DefaultDot());
            return m;
        }();
        // Renderers without a material all get this same instance, so editing it through one
        // changes the others.
        material = shared;
    }
    // Must run before the item is filled in, since item.center is read from the rebuilt mesh's
    // bounds.
    BuildMesh(*system, *mesh_);
    RenderItem item = MakeItem(*mesh_, *material, 0);
    // The quads are already in world space.
    item.objectToWorld = Matrix4x4(1);
    item.center = mesh_->bounds.center;
    out.push_back(item);
}

}  // namespace ws
