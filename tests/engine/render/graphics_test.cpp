// Drawing, blits, shaders and textures through a real GL context, checked by reading pixels back.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "render_test_util.h"

namespace ws {
namespace {

using testing::Near;
using testing::Quad;

// Colour from a uniform, or green when the GREEN keyword is on.
constexpr const char* kTint = R"(
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
in vec2 a_uv0;
out vec2 v_uv;
void main() { v_uv = a_uv0; gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0); }
@fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Tint;
in vec2 v_uv;
out vec4 fragColor;
void main() {
#ifdef GREEN
    fragColor = vec4(0.0, 1.0, 0.0, 1.0);
#else
    fragColor = texture(_MainTex, v_uv) * _Tint;
#endif
}
)";

// Draws into a 32 by 32 target that shows 2 by 2 world units, so one unit is 16 pixels and world x
// lands at pixel 16 + 16x. The tests below choose the pixels they read from this.
struct GraphicsTest : testing::GLTest {
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(32, 32, 24);
    // Looking along +z from z = -10 with a square view 2 units high.
    Matrix4x4 view = glm::inverse(glm::translate(Matrix4x4(1), Vector3(0, 0, -10)));
    // A mesh at z = 0 has depth 10 here, well inside the near and far planes.
    Matrix4x4 projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f);

    // Draws pass 0 of submesh 0 over black and returns the pixel at the centre. The target stays
    // bound and keeps its picture, so a caller may read other pixels from it afterwards.
    Color Draw(const Mesh& mesh, const Material& material, const MaterialPropertyBlock* block = nullptr) {
        Graphics::SetRenderTarget(target);
        Graphics::Clear(Colors::Black);
        Graphics::DrawMesh(mesh, Matrix4x4(1), material, 0, view, projection, 0, block);
        return Graphics::ReadPixels(target).GetPixel(16, 16);
    }
};

TEST_F(GraphicsTest, ClockwiseIsFrontAndTheOtherWindingIsCulled) {
    struct Case {
        bool clockwise;
        Color want;
    };
    // A culled quad leaves the black of the clear behind.
    const Case cases[] = {{true, Colors::Red}, {false, Colors::Black}};
    Material m("unlit");
    for (const Case& k : cases) {
        Mesh quad = Quad({0, 0}, 0.5f, 0, k.clockwise, Colors::Red);
        EXPECT_TRUE(Near(Draw(quad, m), k.want)) << (k.clockwise ? "clockwise" : "counter-clockwise");
    }
}

// Puts directives such as "@blend alpha" in front of a one-colour shader. The raw string begins
// with a line break, so the header needs none of its own to stay on a separate line.
std::string FlatShader(const std::string& header) {
    return header + R"(
@vertex
#version 300 es
uniform mat4 ws_ObjectToWorld;
uniform mat4 ws_MatrixVP;
in vec3 a_position;
void main() { gl_Position = ws_MatrixVP * ws_ObjectToWorld * vec4(a_position, 1.0); }
@fragment
#version 300 es
precision mediump float;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";
}

TEST_F(GraphicsTest, BlendModesComposeAsDocumented) {
    struct Case {
        const char* mode;
        Color want;
    };
    // Half-transparent red over opaque blue.
    const Case cases[] = {{"off", {1, 0, 0, 0.5f}},
                          {"alpha", {0.5f, 0, 0.5f, 1}},
                          {"additive", {0.5f, 0, 1, 1}},
                          {"premultiplied", {1, 0, 0.5f, 1}},
                          {"off", {1, 0, 0, 0.5f}}};
    Mesh quad = Quad({0, 0}, 0.5f);
    // Alpha mixes half of each colour: red 0.5, blue 0.5. Additive keeps all the blue and adds red
    // 1 * 0.5. Premultiplied takes red as it is and halves only the blue. "off" comes round again
    // at the end to show that the earlier blend state does not leak into an unblended draw.
    for (const Case& k : cases) {
        Material m(Shader::FromSource(k.mode, FlatShader(std::string("@blend ") + k.mode)));
        m.SetColor(Color(1, 0, 0, 0.5f));
        Graphics::SetRenderTarget(target);
        Graphics::Clear(Colors::Blue);
        Graphics::DrawMesh(quad, Matrix4x4(1), m, 0, view, projection);
        EXPECT_TRUE(Near(Graphics::ReadPixels(target).GetPixel(16, 16), k.want)) << k.mode;
    }
}

TEST_F(GraphicsTest, AllPassesDrawInOrder) {
    // The second pass adds on top of the first, and ignores depth so it isn't hidden by it.
    std::string text =
        FlatShader("") +
        "@pass\n@blend additive\n@ztest off\n@fragment\n#version 300 es\n"
        "precision mediump float;\nout vec4 c;\nvoid main() { c = vec4(0.0, 0.5, 0.0, 1.0); }\n";
    // The second pass has no vertex stage of its own, yet it must cover the same quad, so it draws
    // with the vertex stage given before it.
    Material m(Shader::FromSource("two", text));
    ASSERT_EQ(m.passCount(), 2);
    m.SetColor(Colors::Red);
    Mesh quad = Quad({0, 0}, 0.5f);
    Graphics::SetRenderTarget(target);
    Graphics::Clear(Colors::Black);
    // Pass -1 means all passes in order: red first, then 0.5 green added on top.
    Graphics::DrawMesh(quad, Matrix4x4(1), m, -1, view, projection);
    EXPECT_TRUE(Near(Graphics::ReadPixels(target).GetPixel(16, 16), Color(1, 0.5f, 0, 1)));
    // Clears the same target without binding it again, so reading pixels must leave the binding
    // alone. Pass 1 alone then shows green without the red of the first pass.
    Graphics::Clear(Colors::Black);
    Graphics::DrawMesh(quad, Matrix4x4(1), m, 1, view, projection);
    EXPECT_TRUE(Near(Graphics::ReadPixels(target).GetPixel(16, 16), Color(0, 0.5f, 0, 1)));
}

// The material holds red throughout, and only the block passed with a draw may change what that
// draw shows.
TEST_F(GraphicsTest, BlockValuesWinOverTheMaterial) {
    Material m("unlit");
    m.SetColor(Colors::Red);
    MaterialPropertyBlock block;
    Mesh quad = Quad({0, 0}, 0.5f);
    EXPECT_TRUE(Near(Draw(quad, m, &block), Colors::Red)) << "an empty block changes nothing";
    block.SetColor("_Color", Colors::Blue);
    EXPECT_TRUE(Near(Draw(quad, m, &block), Colors::Blue));
    // A name no uniform has is ignored quietly.
    int errors = Log::Count(LogLevel::Error);
    m.SetFloat("_NotInTheShader", 3);
    // This draw passes no block, so red also shows that the earlier blue override lasted for its
    // own draw only.
    EXPECT_TRUE(Near(Draw(quad, m), Colors::Red));
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
}

TEST_F(GraphicsTest, KeywordsPickDifferentVariants) {
    auto shader = Shader::FromSource("tint", kTint);
    // Both materials share one shader object, while the keyword belongs to the material. The
    // texture is left unset, so a plain blue result also needs an unset _MainTex to read as white.
    Material plain(shader), green(shader);
    plain.SetColor("_Tint", Colors::Blue);
    green.SetColor("_Tint", Colors::Blue);
    green.EnableKeyword("GREEN");
    Mesh quad = Quad({0, 0}, 0.5f);
    EXPECT_TRUE(Near(Draw(quad, plain), Colors::Blue));
    EXPECT_TRUE(Near(Draw(quad, green), Colors::Green));
    // Plain is drawn again after green, which would fail if the last variant used simply stayed in
    // force.
    EXPECT_TRUE(Near(Draw(quad, plain), Colors::Blue)) << "variants are cached apart";
}

TEST_F(GraphicsTest, BrokenShaderLogsOnceAndDrawsMagenta) {
    // The undeclared name is an error only the GL compiler finds. Compilation waits for the first
    // draw, which is why the error count is taken after the shader is created and still rises by
    // one.
    auto broken = Shader::FromSource("broken.shader", R"(
@vertex
#version 300 es
in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
@fragment
#version 300 es
precision mediump float;
out vec4 c;
void main() { c = vec4(undefinedThing); }
)");
    ASSERT_FALSE(broken->isError()) << "it parses; GL rejects it";
    Material m(broken);
    Mesh quad = Quad({0, 0}, 0.5f);
    int errors = Log::Count(LogLevel::Error);
    EXPECT_TRUE(Near(Draw(quad, m), Color(1, 0, 1, 1)));
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find("broken.shader"), std::string::npos);
    EXPECT_NE(Log::Last().find("undefinedThing"), std::string::npos)
        << "carries GL's info log: " << Log::Last();
    // The failure must be remembered: this draw shows magenta again but adds nothing to the log.
    EXPECT_TRUE(Near(Draw(quad, m), Color(1, 0, 1, 1)));
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1) << "a failed variant is not retried every draw";
}

TEST_F(GraphicsTest, BlitThroughAMaterial) {
    auto src = Texture2D::Create(8, 8, Color(1, 1, 1, 1));
    src->EditImage().SetPixel(0, 0, Colors::Black);
    src->Apply();
    // Source and destination are both 8 by 8, so with point sampling one texel fills one pixel and
    // the single black corner keeps its exact colour.
    src->filterMode = FilterMode::Point;
    auto dst = RenderTexture::Create(8, 8);
    // Without a material the blit is a plain copy.
    Graphics::Blit(src, dst);
    Image copied = Graphics::ReadPixels(dst);
    EXPECT_TRUE(Near(copied.GetPixel(0, 0), Colors::Black)) << "rows stay bottom-up";
    EXPECT_TRUE(Near(copied.GetPixel(5, 5), Colors::White));

    Material tint(Shader::FromSource("tint", kTint));
    tint.SetColor("_Tint", Color(1, 0.5f, 0, 1));
    // The source reaches the material's shader as _MainTex, so white times the tint gives the tint
    // itself.
    Graphics::Blit(src, dst, &tint);
    EXPECT_TRUE(Near(Graphics::ReadPixels(dst).GetPixel(5, 5), Color(1, 0.5f, 0, 1)));
}

TEST_F(GraphicsTest, BlitRestoresTheTargetAndViewport) {
    Graphics::SetRenderTarget(target);
    // Differs from the full target and from the 16 by 16 destination below, so a viewport left
    // over from the blit would show.
    Graphics::SetViewport({4, 4, 8, 8});
    // The destination is a temporary that nothing holds after this statement, and the active
    // target must still come back as it was.
    Graphics::Blit(Graphics::whiteTexture(), RenderTexture::Create(16, 16));
    EXPECT_EQ(Graphics::activeRenderTarget(), target);
    Rect v = Graphics::viewport();
    EXPECT_EQ(v.x, 4);
    EXPECT_EQ(v.width, 8);
}

TEST_F(GraphicsTest, ClearTouchesOnlyTheViewport) {
    Graphics::SetRenderTarget(target);
    Graphics::Clear(Colors::Red);
    // Covers the left half: x = 4 is inside and x = 28 is outside. GL's own clear ignores the
    // viewport and obeys only the scissor box, so Clear has to limit itself. The read back still
    // returns the full target.
    Graphics::SetViewport({0, 0, 16, 32});
    Graphics::Clear(Colors::Blue);
    Image img = Graphics::ReadPixels(target);
    EXPECT_TRUE(Near(img.GetPixel(4, 10), Colors::Blue));
    EXPECT_TRUE(Near(img.GetPixel(28, 10), Colors::Red));
}

TEST_F(GraphicsTest, TexturesHonourFilterAndReuploadAfterApply) {
    // Black | white, stretched across the quad: point keeps a hard edge, bilinear blends it.
    auto tex = Texture2D::Create(2, 1, Colors::Black);
    tex->EditImage().SetPixel(1, 0, Colors::White);
    tex->Apply();
    Material m("unlit");
    m.SetMainTexture(tex);
    Mesh quad = Quad({0, 0}, 1);
    // Draws again on each call, so a new filterMode has to take effect without another Apply.
    auto pixelAt = [&](int x) {
        Draw(quad, m);
        return Graphics::ReadPixels(target).GetPixel(x, 16);
    };
    tex->filterMode = FilterMode::Point;
    EXPECT_TRUE(Near(pixelAt(14), Colors::Black));
    tex->filterMode = FilterMode::Bilinear;
    // The centre of pixel 14 is at u = 14.5 / 32 = 0.453. Point sampling picks the left texel
    // there. Bilinear lies between the texel centres at 0.25 and 0.75, about 41 percent of the way
    // to white, hence the wide range.
    Color mid = pixelAt(14);
    EXPECT_GT(mid.r, 0.2f);
    EXPECT_LT(mid.r, 0.8f);
    tex->EditImage().SetPixel(0, 0, Colors::Red);
    tex->Apply();
    // Bilinear is still on. Pixel 1 is at u = 0.047, left of the first texel's centre, so pure red
    // also needs the edge to clamp: a repeating texture would mix in white from the other side.
    EXPECT_TRUE(Near(pixelAt(1), Colors::Red));
}

TEST_F(GraphicsTest, MeshReuploadFollowsEdits) {
    // Growing, shrinking and dropping attributes all move the buffer's blocks around.
    Material m("unlit");
    // The two quads are centred on x = -0.5 and 0.5, at pixels 8 and 24, so each can be read on
    // its own.
    Mesh mesh = Quad({-0.5f, 0}, 0.4f, 0, true, Colors::Red);
    Draw(mesh, m);
    Mesh two = Quad({0.5f, 0}, 0.4f, 0, true, Colors::Blue);
    // The second quad's vertices go in after the first four, so its indices move up by 4.
    for (uint32_t& i : two.indices) i += 4;
    mesh.positions.insert(mesh.positions.end(), two.positions.begin(), two.positions.end());
    mesh.colors.insert(mesh.colors.end(), two.colors.begin(), two.colors.end());
    mesh.uv0().insert(mesh.uv0().end(), two.uv0().begin(), two.uv0().end());
    mesh.indices.insert(mesh.indices.end(), two.indices.begin(), two.indices.end());
    mesh.normals.clear();
    // The arrays are edited directly, so the mesh must be told to upload again. The two draws so
    // far make exactly two uploads.
    mesh.MarkDirty();
    Draw(mesh, m);
    Image img = Graphics::ReadPixels(target);
    EXPECT_TRUE(Near(img.GetPixel(8, 16), Colors::Red));
    EXPECT_TRUE(Near(img.GetPixel(24, 16), Colors::Blue));
    EXPECT_EQ(mesh.uploadCount(), 2);

    mesh.colors.clear();  // missing colours read white
    mesh.MarkDirty();
    Draw(mesh, m);
    EXPECT_TRUE(Near(Graphics::ReadPixels(target).GetPixel(24, 16), Colors::White));
}

// The mesh has four vertices, so index 99 points outside it. The draw must be refused before it
// reaches GL, with one error, and the clear colour stays.
TEST_F(GraphicsTest, BadIndicesLogAndDrawNothing) {
    Material m("unlit");
    Mesh mesh = Quad({0, 0}, 0.5f);
    mesh.indices[2] = 99;
    int errors = Log::Count(LogLevel::Error);
    EXPECT_TRUE(Near(Draw(mesh, m), Colors::Black));
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
}

TEST_F(GraphicsTest, SubmeshesDrawWithTheirOwnMaterial) {
    Mesh mesh = Quad({-0.5f, 0}, 0.4f);
    Mesh right = Quad({0.5f, 0}, 0.4f);
    // Same shift by 4 as for any appended quad. These six indices become the second submesh.
    for (uint32_t i : right.indices) mesh.indices.push_back(i + 4);
    mesh.positions.insert(mesh.positions.end(), right.positions.begin(), right.positions.end());
    // One colour for each of the eight vertices, white so that the material's colour comes through
    // unchanged.
    mesh.colors.assign(8, Colors::White);
    // Each pair is the first index and the index count, so the two ranges split the twelve indices
    // evenly.
    mesh.submeshes = {{0, 6}, {6, 6}};
    Material red("unlit"), blue("unlit");
    red.SetColor(Colors::Red);
    blue.SetColor(Colors::Blue);
    Graphics::SetRenderTarget(target);
    Graphics::Clear(Colors::Black);
    Graphics::DrawMesh(mesh, Matrix4x4(1), red, 0, view, projection, 0);
    // The last argument picks the submesh. There is no clear between the two draws, so both halves
    // are in the picture that is read.
    Graphics::DrawMesh(mesh, Matrix4x4(1), blue, 0, view, projection, 1);
    Image img = Graphics::ReadPixels(target);
    EXPECT_TRUE(Near(img.GetPixel(8, 16), Colors::Red));
    EXPECT_TRUE(Near(img.GetPixel(24, 16), Colors::Blue));
}

TEST_F(GraphicsTest, TemporaryPoolReusesOnlyMatchingTextures) {
    // The pool is static and outlives a test, so it is emptied first to make the size below exact.
    RenderTexture::ClearTemporaryPool();
    auto a = RenderTexture::GetTemporary(32, 32);
    RenderTexture::ReleaseTemporary(a);
    // A second entry for the same texture would let two later callers draw into one target.
    RenderTexture::ReleaseTemporary(a);  // twice must not hand it out twice
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 1);
    struct Case {
        int w, h, depth;
        TextureFormat format;
    };
    // Each request differs from the pooled texture in size, depth or format alone, so a match on
    // just some of these would be caught.
    const Case others[] = {{16, 16, 0, TextureFormat::RGBA8},
                           {32, 16, 0, TextureFormat::RGBA8},
                           {32, 32, 24, TextureFormat::RGBA8},
                           {32, 32, 0, TextureFormat::R8}};
    for (const Case& k : others) {
        auto b = RenderTexture::GetTemporary(k.w, k.h, k.depth, k.format);
        EXPECT_NE(b, a) << k.w << "x" << k.h << " depth " << k.depth;
    }
    // The test still holds a, so its address cannot be reused by a new texture and comparing
    // pointers is reliable. The first matching request takes it from the pool and the next one has
    // to get another.
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32), a);
    EXPECT_NE(RenderTexture::GetTemporary(32, 32), a) << "it was taken";
    RenderTexture::ClearTemporaryPool();
}

TEST_F(GraphicsTest, OtherFormatsDrawAndReadBack) {
    for (TextureFormat f : {TextureFormat::R8, TextureFormat::RGBA16F}) {
        auto rt = RenderTexture::Create(8, 8, 0, f);
        Graphics::SetRenderTarget(rt);
        Graphics::Clear(Color(0.5f, 0.25f, 1, 1));
        Color c = Graphics::ReadPixels(rt).GetPixel(3, 3);
        // An 8-bit channel stores 0.5 as about 128 / 255 = 0.502, which the tolerance allows for.
        EXPECT_NEAR(c.r, 0.5f, 0.01f);
        // R8 keeps no green, so that channel is compared only for the float format.
        if (f == TextureFormat::RGBA16F) {
            EXPECT_NEAR(c.g, 0.25f, 0.01f);
        }
    }
}

TEST_F(GraphicsTest, ReadBackSurvivesPngAndFillsATexture) {
    Graphics::SetRenderTarget(target);
    Graphics::Clear(Colors::Blue);
    // Marks the bottom left 8 by 4 corner in another colour. A picture turned upside down would
    // then show blue at (2, 1).
    Graphics::SetViewport({0, 0, 8, 4});
    Graphics::Clear(Color(1, 0.5f, 0, 1));
    Image img = Graphics::ReadPixels(target);
    auto decoded = Image::DecodePng(img.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 32);
    EXPECT_EQ(decoded->pixels, img.pixels);
    EXPECT_TRUE(Near(decoded->GetPixel(2, 1), Color(1, 0.5f, 0, 1))) << "bottom rows stay at the bottom";

    auto cpu = Texture2D::Create(1, 1);
    // This overload resizes the texture to the target, here from 1 by 1 to 32 by 32.
    Graphics::ReadPixels(target, *cpu);
    EXPECT_EQ(cpu->width(), 32);
    EXPECT_EQ(cpu->image().pixels, img.pixels);
    // A rect is clipped to the target.
    Image part = Graphics::ReadPixels(target, {28, 28, 10, 10});
    // From 28 only 4 pixels remain before the edge at 32, so the 10 asked for shrink to 4 each
    // way.
    EXPECT_EQ(part.width, 4);
    EXPECT_EQ(part.height, 4);
}

// The mesh, material, texture and target are all made before any window exists, so creating them
// must not need a GL context.
TEST(GraphicsContextTest, ResourcesOutliveTheirContext) {
    // Meshes, textures and shaders kept across windows are remade in the new context.
    Mesh quad = Quad({0, 0}, 0.5f, 0, true, Colors::Green);
    Material m("unlit");
    auto rt = RenderTexture::Create(8, 8);
    auto tex = Texture2D::Create(1, 1, Colors::White);
    m.SetMainTexture(tex);
    Matrix4x4 view = glm::inverse(glm::translate(Matrix4x4(1), Vector3(0, 0, -10)));
    Matrix4x4 projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f);
    for (int round = 0; round < 2; ++round) {
        // The window dies at the end of each round and takes its context with it. GL names kept
        // from round 0 mean nothing in round 1, so the draw must notice the change and upload
        // again.
        auto window = GLWindow::CreateForTests(16, 16);
        // A machine that cannot open a GL window skips the test instead of failing it.
        if (!window) GTEST_SKIP();
        Graphics::SetRenderTarget(rt);
        Graphics::Clear(Colors::Black);
        Graphics::DrawMesh(quad, Matrix4x4(1), m, 0, view, projection);
        EXPECT_TRUE(Near(Graphics::ReadPixels(rt).GetPixel(4, 4), Colors::Green)) << "round " << round;
    }
}

}  // namespace
}  // namespace ws
