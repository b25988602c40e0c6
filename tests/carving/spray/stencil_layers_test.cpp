// The board's paint under the stencil, drawn on the GPU: colour layers over the ones before them,
// shadow layers each shading the colours as they were before any shadow, decorations on top.
#include <gtest/gtest.h>

#include "carving/spray/stencil_layers.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_test_util.h"

namespace ws {
namespace {

using testing::GLTest;
using testing::Near;

struct StencilLayersTest : GLTest {
    static constexpr int kSize = 8;
    std::shared_ptr<RenderTexture> paint = RenderTexture::Create(kSize, kSize);
    std::shared_ptr<RenderTexture> copy = RenderTexture::Create(kSize, kSize);
    StencilLayerMaterials materials;

    void SetUp() override {
        GLTest::SetUp();
        if (IsSkipped()) return;
        materials = MakeStencilLayerMaterials();
        StencilLayers::Clear(paint, Colors::Clear);
    }
    // Coverage (or a shade) over the left half only, as the level's pictures keep it.
    static std::shared_ptr<Texture2D> LeftHalf(Color c) {
        auto texture = Texture2D::Create(kSize, kSize, Colors::Clear);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize / 2; ++x) texture->EditImage().SetPixel(x, y, c);
        texture->Apply();
        return texture;
    }
    Color At(int x) { return Graphics::ReadPixels(paint).GetPixel(x, kSize / 2); }
};

TEST_F(StencilLayersTest, ALaterColourCoversAnEarlierOneOnlyWhereItsMaskIs) {
    StencilLayers::ApplyColor(paint, Texture2D::Create(kSize, kSize, Colors::White), Color(1, 0, 0, 1),
                              *materials.full);
    StencilLayers::ApplyColor(paint, LeftHalf(Colors::White), Color(0, 0, 1, 1), *materials.full);
    EXPECT_TRUE(Near(At(1), Color(0, 0, 1, 1)));
    EXPECT_TRUE(Near(At(6), Color(1, 0, 0, 1)));
}

TEST_F(StencilLayersTest, EachShadowShadesTheUnshadowedColoursAtItsOwnStrength) {
    StencilLayers::ApplyColor(paint, Texture2D::Create(kSize, kSize, Colors::White), Color(1, 1, 1, 1),
                              *materials.full);
    Graphics::CopyTexture(paint, copy);
    const auto shade = LeftHalf(Color(0, 0, 0, 1));
    StencilLayers::ApplyShadow(paint, copy, shade, 0.18f, *materials.shadow);
    EXPECT_TRUE(Near(At(1), Color(0.82f, 0.82f, 0.82f, 1)));
    // The second layer at 0.36 on the colours before any shadow, not on the first shadow's result.
    StencilLayers::ApplyShadow(paint, copy, shade, 0.36f, *materials.shadow);
    EXPECT_TRUE(Near(At(1), Color(0.64f, 0.64f, 0.64f, 1)));
    EXPECT_TRUE(Near(At(6), Color(1, 1, 1, 1))) << "no shade, no shadow";
}

TEST_F(StencilLayersTest, ADecorationLiesOverThePaintAndOverBareWood) {
    StencilLayers::ApplyColor(paint, LeftHalf(Colors::White), Color(1, 0, 0, 1), *materials.full);
    StencilLayers::ApplyDecor(paint, Texture2D::Create(kSize, kSize, Color(0, 0, 0, 0.5f)), *materials.decor);
    EXPECT_TRUE(Near(At(1), Color(0.5f, 0, 0, 1)));
    // Premultiplied: half a black line over bare wood.
    EXPECT_TRUE(Near(At(6), Color(0, 0, 0, 0.5f)));
}

}  // namespace
}  // namespace ws
