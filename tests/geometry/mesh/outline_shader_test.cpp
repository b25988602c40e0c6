#include <gtest/gtest.h>

#include "engine/render/shader.h"
#include "tests/engine/render/render_test_util.h"

namespace ws {
namespace {

using OutlineShaderTest = testing::GLTest;

// The outline reads the packed smoothed normals of SmoothMeshManager from texture set 3.
TEST_F(OutlineShaderTest, CompilesAndDrawsBackFaces) {
    std::shared_ptr<Shader> shader = Shader::Find("outline");
    ASSERT_TRUE(shader);
    EXPECT_FALSE(shader->isError());
    ASSERT_EQ(shader->passCount(), 1);
    EXPECT_EQ(shader->renderState(0).cull, CullMode::Front);
    const ShaderProgram* program = shader->Program(0, "");
    ASSERT_TRUE(program);
    EXPECT_NE(program->id, Shader::Error()->Program(0, "")->id);
}

}  // namespace
}  // namespace ws
