/*
 * Paints the can's label by turning colour keys into a strip mesh and rendering it to a texture
 * that the skin material samples. Both GenerateTexture overloads reduce their input to time and
 * colour pairs for Draw, which initializes on first use, rebuilds the shared mesh and renders it.
 */
#include "geometry/mesh/spray_can_skin.h"

#include "engine/render/graphics.h"

namespace ws {

void SprayCanSkin::Initialize() {
    initialized = true;
    if (!renderTexture) renderTexture = RenderTexture::Create(kTextureSize, kTextureSize, 0);
    if (!material) material = std::make_shared<Material>("unlit");
    // Linked only here, so skinMaterial has to be set before the first Draw or explicit
    // Initialize.
    if (skinMaterial) skinMaterial->SetTexture("_MainTex", renderTexture);
}

void SprayCanSkin::BuildStrip(Mesh& mesh, const std::vector<std::pair<float, Color>>& keys) {
    mesh.Clear();
    for (size_t i = 0; i < keys.size(); ++i) {
        // Time 0.25 lands at x = -0.5.
        const float x = 2 * keys[i].first - 1;
        mesh.positions.insert(mesh.positions.end(), {Vector3(x, -1, 0), Vector3(x, 1, 0)});
        mesh.colors.insert(mesh.colors.end(), {keys[i].second, keys[i].second});
        if (i == 0) continue;
        // For i = 1, a is 2: triangles 0, 1, 2 and 1, 3, 2 join the previous pair to this one.
        const uint32_t a = static_cast<uint32_t>(2 * i);
        mesh.indices.insert(mesh.indices.end(), {a - 2, a - 1, a, a - 1, a + 1, a});
    }
    mesh.uv[0].assign(mesh.positions.size(), Vector2(0));
    mesh.RecalculateBounds();
}

void SprayCanSkin::GenerateTexture(const Gradient& gradient) {
    std::vector<std::pair<float, Color>> keys;
    for (const GradientColorKey& key : gradient.colorKeys()) keys.emplace_back(key.time, Color(key.color, 1));
    Draw(keys);
}

void SprayCanSkin::GenerateTexture(Color color) {
    Draw({{0.0f, color}, {1.0f, color}});
}

void SprayCanSkin::Draw(const std::vector<std::pair<float, Color>>& keys) {
    if (!initialized) Initialize();
    BuildStrip(mesh, keys);
    // Fewer than two keys span no band, so the texture keeps its earlier content.
    if (mesh.indices.empty()) return;
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(renderTexture);
    const Matrix4x4 identity(1);
    Graphics::DrawMesh(mesh, identity, *material, 0, identity, identity);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
}

void SprayCanSkin::OnDestroy() {
    renderTexture.reset();
}

}  // namespace ws
