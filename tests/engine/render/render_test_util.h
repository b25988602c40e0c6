#pragma once
// Shared by the renderer's tests: a hidden GL context, quads and pixel checks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/gl_window.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace ws::testing {

struct GLTest : ::testing::Test {
    std::unique_ptr<GLWindow> window;
    void SetUp() override {
        window = GLWindow::CreateForTests(64, 64);
        if (!window) GTEST_SKIP() << "no GL context here";
    }
};

// A square in the z = `z` plane, wound clockwise as seen from a camera at -z (or the other way).
inline Mesh Quad(Vector2 center, float half, float z = 0, bool clockwise = true,
                 Color color = Colors::White) {
    Mesh m;
    Vector2 lo = center - half, hi = center + half;
    m.positions = {{lo.x, lo.y, z}, {lo.x, hi.y, z}, {hi.x, hi.y, z}, {hi.x, lo.y, z}};
    m.colors.assign(4, color);
    m.uv0() = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m.indices = clockwise ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2};
    m.RecalculateNormals();
    m.RecalculateBounds();
    return m;
}

inline ::testing::AssertionResult Near(Color got, Color want, float tolerance = 2.5f / 255) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") want ("
                   << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace ws::testing
