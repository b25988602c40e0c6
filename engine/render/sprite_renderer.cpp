/*
 * Turns a sprite into one textured, tinted quad for the render list. CollectDraws fetches the quad
 * through mesh(), which rebuilds it only when the sprite's shape or the flips differ from the last
 * build. Texture and tint travel in a property block instead, so changing them leaves the geometry
 * alone.
 */
#include "engine/render/sprite_renderer.h"

#include <utility>

namespace ws {

namespace {
bool SameShape(const Sprite& a, const Sprite& b) {
    return a.uvRect.x == b.uvRect.x && a.uvRect.y == b.uvRect.y && a.uvRect.width == b.uvRect.width &&
           a.uvRect.height == b.uvRect.height && a.size == b.size && a.pivot == b.pivot &&
           a.pixelsPerUnit == b.pixelsPerUnit;
}
}  // namespace

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    static std::shared_ptr<Material> shared = std::make_shared<Material>("sprite");
    return shared;
}

const Mesh& SpriteRenderer::mesh() {
    if (sprite &&
        (!builtValid_ || !SameShape(*sprite, built_) || flipX != builtFlipX_ || flipY != builtFlipY_))
        Rebuild();
    return mesh_;
}

void SpriteRenderer::Rebuild() {
    const Sprite& s = *sprite;
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
    Vector2 size = s.size / ppu;
    // A 200x100 sprite at 100 pixels per unit with pivot (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    Vector2 lo = -s.pivot * size, hi = lo + size;
    float u0 = s.uvRect.x, u1 = s.uvRect.x + s.uvRect.width;
    float v0 = s.uvRect.y, v1 = s.uvRect.y + s.uvRect.height;
    // Flips swap texture coordinates, not corners, so the quad stays put around its pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    mesh_.positions = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    mesh_.uv0() = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    mesh_.normals.assign(4, Vector3(0, 0, -1));
    mesh_.indices = {0, 1, 2, 0, 2, 3};  // clockwise towards a camera in front (at -z)
    mesh_.RecalculateBounds();
    mesh_.MarkDirty();
    // A copy, not the pointer, so edits made inside the same Sprite object are noticed too.
    built_ = s;
    builtFlipX_ = flipX;
    builtFlipY_ = flipY;
    builtValid_ = true;
}

void SpriteRenderer::CollectDraws(std::vector<RenderItem>& out) {
    if (!sprite || color.a <= 0) return;
    const Mesh& quad = mesh();
    spriteBlock_ = propertyBlock;
    spriteBlock_.SetTexture("_MainTex", sprite->texture);
    spriteBlock_.SetColor("_Color", color * propertyBlock.GetColor("_Color"));
    std::shared_ptr<Material> m = material ? material : DefaultMaterial();
    RenderItem item = MakeItem(quad, *m, 0);
    // The item points into this renderer, which must outlive it; another CollectDraws rewrites the
    // block it sees.
    item.block = &spriteBlock_;
    // Keep the material alive for the frame even if someone swaps it mid-render.
    keepAlive_ = std::move(m);
    out.push_back(item);
}

}  // namespace ws
