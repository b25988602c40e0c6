// What game code does with meshes, materials and shaders before any GL context exists.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/sorting_layers.h"
#include "render_test_util.h"

namespace ws {
namespace {

TEST(MeshTest, NormalsOfAClockwiseQuadFaceTheCamera) {
    Mesh m = testing::Quad({0, 0}, 1);
    for (Vector3 n : m.normals) {
        // For corners (-1,-1), (-1,1), (1,1) the cross product of the first two edges is (0, 0,
        // -4), so this winding gives a normal along -z.
        EXPECT_NEAR(n.z, -1, 1e-6f);
        EXPECT_NEAR(glm::length(n), 1, 1e-6f);
    }
}

TEST(MeshTest, SharedVertexNormalsAreAreaWeighted) {
    // Two faces meet at vertex 0: a big one facing -z and a small one facing -x.
    Mesh m;
    // The unnormalised cross products are (0, 0, -16) for the big face and (-1, 0, 0) for the
    // small one. Their sum normalises to about (-0.06, 0, -1). Equal weights would give about
    // -0.71 on both axes and fail the z check below.
    m.positions = {{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    m.indices = {0, 1, 2, 0, 3, 4};
    m.RecalculateNormals();
    EXPECT_LT(m.normals[0].z, -0.9f);
    EXPECT_LT(m.normals[0].x, -0.01f);
    // Vertex 3 belongs to the small face alone, so nothing is mixed into its normal.
    EXPECT_NEAR(m.normals[3].x, -1, 1e-6f);
}

TEST(MeshTest, BoundsAndSubMeshes) {
    Mesh m;
    m.positions = {{-1, 2, 3}, {4, -5, 6}, {0, 0, -7}};
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds.min(), Vector3(-1, -5, -7));
    EXPECT_EQ(m.bounds.max(), Vector3(4, 2, 6));
    // Unindexed: one range over the positions.
    EXPECT_EQ(m.GetSubMesh(0).indexCount, 3u);
    m.indices = {0, 1, 2, 2, 1, 0};
    // Each range is a start and a count into the index list, with an optional topology.
    m.submeshes = {{0, 3}, {3, 3, MeshTopology::Lines}};
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.GetSubMesh(1).indexStart, 3u);
    EXPECT_EQ(m.GetSubMesh(1).topology, MeshTopology::Lines);
    // An index past the last submesh yields an empty range, so a caller draws nothing instead of
    // reading out of bounds.
    EXPECT_EQ(m.GetSubMesh(5).indexCount, 0u);
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    // A cleared mesh still counts one submesh, the implied range that a mesh without a submesh
    // list has.
    EXPECT_EQ(m.subMeshCount(), 1);
}

// The queue is set once, ahead of the passes, while blend, depth and cull settings belong to the
// pass they stand in. The second pass has no @vertex section and must still parse.
constexpr const char* kTwoPasses = R"(
@queue 2100
@pass
@blend additive
@zwrite off
@vertex
#version 300 es
in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
@fragment
#version 300 es
precision mediump float;
out vec4 c;
void main() { c = vec4(1.0); }
@pass
@cull off
@ztest off
@fragment
#version 300 es
precision mediump float;
out vec4 c;
void main() { c = vec4(0.5); }
)";

TEST(ShaderTest, ParsesPassesAndTheirStates) {
    auto s = Shader::FromSource("two", kTwoPasses);
    ASSERT_FALSE(s->isError());
    ASSERT_EQ(s->passCount(), 2);
    EXPECT_EQ(s->renderQueue(), 2100);
    // The two booleans are depth test, then depth write: this pass turns off writing and the next
    // one turns off testing.
    EXPECT_EQ(s->renderState(0), (RenderState{BlendMode::Additive, true, false, CullMode::Back}));
    // Blend and depth write are back at their defaults here, so states set in the first pass do
    // not carry over to the second.
    EXPECT_EQ(s->renderState(1), (RenderState{BlendMode::Off, false, true, CullMode::Off}));
}

TEST(ShaderTest, BlendedShadersDefaultToTheTransparentQueue) {
    auto s = Shader::FromSource("a", R"(@blend alpha
@vertex
void main() {}
@fragment
void main() {})");
    // The source has no @queue line, so the queue is derived from the blend mode, and a material
    // made from the shader takes it over.
    EXPECT_EQ(s->renderQueue(), RenderQueue::Transparent);
    EXPECT_TRUE(Material(s).transparent());
}

TEST(ShaderTest, BadFilesLogOnceAndFallBackToTheErrorShader) {
    struct Case {
        const char* text;
        const char* mention;
    };
    // Each text is paired with a fragment its error message must contain. In the first, the bad
    // blend mode stands on the third line, so the parser has to count lines across the section
    // body.
    const Case cases[] = {
        {"@vertex\nvoid main() {}\n@blend sideways\n", "line 3"},
        {"@frobnicate\n", "@frobnicate"},
        {"@vertex\nvoid main() {}\n", "lacks a vertex or fragment"},
        {"", "no @vertex"},
    };
    for (const Case& k : cases) {
        // The log's count is a running total that other tests add to, so the checks compare it
        // with a value taken just before.
        int errors = Log::Count(LogLevel::Error);
        auto s = Shader::FromSource("bad.shader", k.text);
        EXPECT_TRUE(s->isError()) << k.text;
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1) << k.text;
        EXPECT_NE(Log::Last().find("bad.shader"), std::string::npos) << Log::Last();
        EXPECT_NE(Log::Last().find(k.mention), std::string::npos) << Log::Last();
    }
}

TEST(ShaderTest, FindCachesAndReportsAMissingFileOnce) {
    EXPECT_EQ(Shader::Find("unlit"), Shader::Find("unlit"));
    EXPECT_FALSE(Shader::Find("unlit")->isError());
    int errors = Log::Count(LogLevel::Error);
    // The failed lookup is remembered too: the second call returns an error shader again without
    // logging a second error.
    EXPECT_TRUE(Shader::Find("no_such_shader")->isError());
    EXPECT_TRUE(Shader::Find("no_such_shader")->isError());
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find("no_such_shader.shader"), std::string::npos);
}

TEST(ShaderTest, EveryGameShaderParses) {
    // The names are listed by hand, so a new shader is covered once it is added here.
    for (const char* name : {"unlit", "lit", "sprite", "ui", "blit", "error"})
        EXPECT_FALSE(Shader::Find(name)->isError()) << name;
}

TEST(MaterialTest, KeywordsAreASortedSet) {
    Material m("unlit");
    m.EnableKeyword("B");
    m.EnableKeyword("A");
    m.EnableKeyword("B");
    // The key is the same whatever order keywords were enabled in, and enabling B twice leaves one
    // entry.
    EXPECT_EQ(m.keywordKey(), "A B");
    EXPECT_TRUE(m.IsKeywordEnabled("A"));
    m.DisableKeyword("A");
    // Disabling a keyword that was not enabled changes nothing.
    m.DisableKeyword("never");
    EXPECT_EQ(m.keywordKey(), "B");
    EXPECT_FALSE(m.IsKeywordEnabled("A"));
}

TEST(MaterialTest, PropertiesReadBackAndDefault) {
    Material m("unlit");
    EXPECT_FALSE(m.HasProperty("_Color"));
    // Reading an unset property returns a default: white for a colour, zero for a float.
    EXPECT_EQ(m.GetColor("_Color"), Colors::White);
    EXPECT_EQ(m.GetFloat("_Cutoff"), 0);
    m.SetColor("_Color", Colors::Red);
    m.SetFloat("_Cutoff", 0.5f);
    m.SetInt("_Steps", 3);
    m.SetMatrix("_Warp", Matrix4x4(2));
    // Scale is stored in x and y, offset in z and w, so the scale set next must leave z and w
    // alone.
    m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    m.SetTextureScale("_MainTex", {2, 3});
    EXPECT_EQ(m.GetColor("_Color"), Colors::Red);
    EXPECT_EQ(m.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(m.GetFloat("_Steps"), 3.0f) << "ints read as floats";
    EXPECT_EQ(m.GetMatrix("_Warp"), Matrix4x4(2));
    // Scale and offset share the shader's NAME_ST vector, and setting one keeps the other.
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2, 3, 0.25f, 0.5f));
}

TEST(MaterialTest, CopiesAreIndependent) {
    Material a("unlit");
    a.SetColor(Colors::Red);
    Material b = a;
    b.SetColor(Colors::Blue);
    b.EnableKeyword("ALPHA_TEST");
    EXPECT_EQ(a.color(), Colors::Red);
    EXPECT_FALSE(a.IsKeywordEnabled("ALPHA_TEST"));
    // Copies point at the same shader; their property values and keywords are what is kept apart.
    EXPECT_EQ(a.shader(), b.shader());
}

TEST(MaterialTest, QueueFollowsTheShaderUntilSet) {
    Material m("unlit");
    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
    EXPECT_FALSE(m.transparent());
    m.SetRenderQueue(RenderQueue::Transparent);
    // The shader is still the opaque one here, so transparent() goes by the material's effective
    // queue and not by the shader alone.
    EXPECT_TRUE(m.transparent());
    EXPECT_TRUE(Material("sprite").transparent());
}

TEST(SortingLayersTest, UnknownNamesLogOnceAndMapToDefault) {
    SortingLayers::Set({"Background", "Default", "Front"});
    // Default is moved to the front wherever it was listed, which gives it id 0, the id unknown
    // names map to. The others keep their order.
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Background", "Front"}));
    EXPECT_EQ(SortingLayers::IdOf("Front"), 2);
    int warnings = Log::Count(LogLevel::Warning);
    EXPECT_EQ(SortingLayers::IdOf("Nowhere"), 0);
    EXPECT_EQ(SortingLayers::IdOf("Nowhere"), 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_EQ(SortingLayers::NameOf(99), "Default");
    // The layer names are static state, so they are reset for the tests that run later in the same
    // process.
    SortingLayers::Set({});
}

}  // namespace
}  // namespace ws
