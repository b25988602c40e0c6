#pragma once
// Draws the ParticleSystem on the same object as camera-facing quads, sorted with the other
// transparent renderers by sorting layer and order.
#include <memory>

#include "engine/render/renderer.h"

namespace ws {

class ParticleSystem;

class ParticleRenderer : public Renderer {
public:
    // Null uses the shared "particle" material with a soft round dot.
    std::shared_ptr<Material> material;

    void CollectDraws(std::vector<RenderItem>& out) override;

    // The soft dot every particle system draws with unless given another texture.
    static std::shared_ptr<Texture2D> DefaultDot();
    // Fills `mesh` with one quad per live particle; exposed so tests need no camera or context.
    static void BuildMesh(const ParticleSystem& system, Mesh& mesh);

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace ws
