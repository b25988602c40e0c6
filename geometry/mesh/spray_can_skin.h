#pragma once
// The label round the spray can shows the paint it holds: the chosen colour, or a gradient's
// colours side by side, drawn into a small texture that the label's material wraps round the can.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace ws {

class SprayCanSkin : public Component {
public:
    static constexpr int kTextureSize = 64;

    // Draws the strip (vertex colours, no transform); an unlit one unless set.
    std::shared_ptr<Material> material;
    // The label's material: its "_MainTex" becomes the strip.
    std::shared_ptr<Material> skinMaterial;
    std::shared_ptr<RenderTexture> renderTexture;
    Mesh mesh;
    bool initialized = false;

    void Initialize();
    // One band per colour key, left to right, blended between keys; the key colours are opaque,
    // since the gradient's alpha keys don't reach the label.
    void GenerateTexture(const Gradient& gradient);
    void GenerateTexture(Color color);

    // The strip of keys (time, colour) as a mesh in clip space: x = 2t - 1, full height.
    static void BuildStrip(Mesh& mesh, const std::vector<std::pair<float, Color>>& keys);

protected:
    void OnDestroy() override;

private:
    void Draw(const std::vector<std::pair<float, Color>>& keys);
};

}  // namespace ws
