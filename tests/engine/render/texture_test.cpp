// Texture sampling through a real GL context: pictures seen small keep their look through their
// mip-maps, while textures that must keep their texels apart, and render targets, do without.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "render_test_util.h"

namespace ws {
namespace {

using testing::Quad;

// Black and white squares of `block` texels.
Image Checker(int size, int block) {
    Image img(size, size, Colors::Black);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x / block + y / block) % 2) img.SetPixel(x, y, Colors::White);
    return img;
}

GLint MinFilterOf(Texture& texture) {
    GLint previous = 0, filter = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, texture.glId());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return filter;
}

struct TextureTest : testing::GLTest {
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(32, 32);
    Matrix4x4 view = glm::inverse(glm::translate(Matrix4x4(1), Vector3(0, 0, -10)));
    Matrix4x4 projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f);

    // `texture` on a 7 x 7 pixel square in the middle of the target: a 64-texel picture shrinks
    // about ninefold, and off the texel grid. Returns the darkest and the brightest red seen
    // inside the square.
    std::pair<float, float> DrawSmall(const std::shared_ptr<Texture>& texture) {
        Material m("unlit");
        m.SetMainTexture(texture);
        Graphics::SetRenderTarget(target);
        Graphics::Clear(Colors::Blue);
        Graphics::DrawMesh(Quad({0, 0}, 7 / 32.0f), Matrix4x4(1), m, 0, view, projection);
        Image img = Graphics::ReadPixels(target);
        float lo = 1, hi = 0;
        for (int y = 13; y < 19; ++y)
            for (int x = 13; x < 19; ++x)
                lo = std::min(lo, img.GetPixel(x, y).r), hi = std::max(hi, img.GetPixel(x, y).r);
        return {lo, hi};
    }
};

TEST_F(TextureTest, PicturesSeenSmallShowTheirAverageAndFollowEdits) {
    auto picture = Texture2D::FromImage(Checker(64, 4));
    auto [lo, hi] = DrawSmall(picture);
    EXPECT_GT(lo, 0.35f) << "squares sparkle through: no mip-maps";
    EXPECT_LT(hi, 0.65f) << "squares sparkle through: no mip-maps";

    // The levels are made again from the new pixels, not left over from the first picture.
    picture->SetImage(Image(64, 64, Colors::White));
    std::tie(lo, hi) = DrawSmall(picture);
    EXPECT_GT(lo, 0.95f);

    // A bilinear texture keeps its texels apart: the same shrink lands on whole squares.
    auto atlas = Texture2D::FromImage(Checker(64, 4));
    atlas->filterMode = FilterMode::Bilinear;
    std::tie(lo, hi) = DrawSmall(atlas);
    EXPECT_GT(hi - lo, 0.5f);
}

TEST_F(TextureTest, WhichTexturesCarryMipMaps) {
    struct Case {
        const char* what;
        int width, height;
        FilterMode filter;
        GLint minFilter;
        int levels;
    } cases[] = {
        {"a picture, by default", 64, 64, FilterMode::Trilinear, GL_LINEAR_MIPMAP_LINEAR, 7},
        {"not a power of two", 100, 60, FilterMode::Trilinear, GL_LINEAR_MIPMAP_LINEAR, 7},
        {"one texel", 1, 1, FilterMode::Trilinear, GL_LINEAR_MIPMAP_LINEAR, 1},
        {"bilinear", 64, 64, FilterMode::Bilinear, GL_LINEAR, 1},
        {"point", 64, 64, FilterMode::Point, GL_NEAREST, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = Texture2D::Create(c.width, c.height, Colors::White);
        if (c.filter != FilterMode::Trilinear) texture->filterMode = c.filter;
        EXPECT_EQ(MinFilterOf(*texture), c.minFilter);
        EXPECT_EQ(texture->mipLevelCount(), c.levels);
    }
    EXPECT_EQ(Texture2D::Create(4, 4)->filterMode, FilterMode::Trilinear);

    // Turned trilinear after its first upload, a texture builds its levels then.
    auto late = Texture2D::FromImage(Checker(64, 4));
    late->filterMode = FilterMode::Bilinear;
    late->glId();
    late->filterMode = FilterMode::Trilinear;
    EXPECT_EQ(MinFilterOf(*late), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(late->mipLevelCount(), 7);

    // A render target has no levels to blend: asked for trilinear it samples bilinear, never
    // the black of an incomplete texture.
    auto drawn = RenderTexture::Create(64, 64);
    drawn->filterMode = FilterMode::Trilinear;
    Graphics::SetRenderTarget(drawn);
    Graphics::Clear(Colors::White);
    EXPECT_EQ(MinFilterOf(*drawn), GL_LINEAR);
    EXPECT_GT(DrawSmall(drawn).first, 0.95f);
}

// Two render targets trade what they hold: each then shows the other's texels through its own
// sampling, and a target of another size is refused. Drawing into one, or copying into it, moves its
// content revision on; reading it does not.
TEST_F(TextureTest, RenderTargetsTradeContentsAndCountWhatDrawsIntoThem) {
    auto red = RenderTexture::Create(8, 8), blue = RenderTexture::Create(8, 8);
    red->filterMode = FilterMode::Point;
    Graphics::SetRenderTarget(red);
    Graphics::Clear(Colors::Red);
    Graphics::SetRenderTarget(blue);
    Graphics::Clear(Colors::Blue);
    Graphics::SetRenderTarget(nullptr);
    const unsigned redRevision = red->contentRevision(), blueRevision = blue->contentRevision();
    Graphics::ReadPixels(red);
    EXPECT_EQ(red->contentRevision(), redRevision) << "reading draws nothing";

    ASSERT_TRUE(red->SwapContents(*blue));
    EXPECT_TRUE(testing::Near(Graphics::ReadPixels(red).GetPixel(3, 3), Colors::Blue));
    EXPECT_TRUE(testing::Near(Graphics::ReadPixels(blue).GetPixel(3, 3), Colors::Red));
    EXPECT_EQ(MinFilterOf(*red), GL_NEAREST) << "each keeps its own sampling";
    EXPECT_EQ(MinFilterOf(*blue), GL_LINEAR);
    EXPECT_EQ(red->contentRevision(), blueRevision);
    EXPECT_EQ(blue->contentRevision(), redRevision);

    Graphics::CopyTexture(red, blue);
    EXPECT_NE(blue->contentRevision(), redRevision) << "a copy's destination changed";
    auto small = RenderTexture::Create(4, 4);
    EXPECT_FALSE(red->SwapContents(*small));
    EXPECT_TRUE(testing::Near(Graphics::ReadPixels(red).GetPixel(3, 3), Colors::Blue));
}

// The mip-map levels are made on the CPU: each level halves the size (an odd edge folds into its
// neighbour) and averages what it covers.
TEST(ImageHalfSizeTest, EachLevelAveragesTheTwoByTwoItCovers) {
    struct Case {
        int width, height, halfWidth, halfHeight;
    };
    for (Case c : {Case{4, 4, 2, 2}, Case{5, 3, 2, 1}, Case{1, 7, 1, 3}, Case{1, 1, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        Image img(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) img.SetPixel(x, y, (x + y) % 2 ? Colors::White : Colors::Black);
        Image half = img.HalfSize();
        EXPECT_EQ(half.width, c.halfWidth);
        EXPECT_EQ(half.height, c.halfHeight);
        if (c.width > 1 && c.height > 1) {
            EXPECT_NEAR(half.GetPixel(0, 0).r, 0.5f, 0.01f) << "a checker averages grey";
        }
    }
    Image one(1, 1, Color(1, 0, 0, 1));
    EXPECT_EQ(one.HalfSize().GetPixel(0, 0), Color(1, 0, 0, 1)) << "the last level keeps its colour";
}

}  // namespace
}  // namespace ws
