#pragma once
// A sprite in the world: a quad of size / pixelsPerUnit world units placed around the sprite's
// pivot, tinted by `color`, alpha blended with the "sprite" shader unless given another material.
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace ws {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

    std::shared_ptr<Sprite> sprite;
    Color color = Colors::White;
    bool flipX = false;
    bool flipY = false;
    // Null uses the shared sprite material.
    std::shared_ptr<Material> material;

    // The quad as it will be drawn (rebuilt when the sprite or flips change).
    const Mesh& mesh();
    void CollectDraws(std::vector<RenderItem>& out) override;

    static std::shared_ptr<Material> DefaultMaterial();

private:
    void Rebuild();

    Mesh mesh_;
    MaterialPropertyBlock spriteBlock_;  // the texture and tint, over any of propertyBlock's values
    // What the quad was built from.
    Sprite built_;
    bool builtFlipX_ = false, builtFlipY_ = false, builtValid_ = false;
    std::shared_ptr<Material> keepAlive_;
};

}  // namespace ws
