/*
 * Checks that the offscreen window provides an OpenGL ES context of version 3.0 or later that can
 * clear and read back a pixel.
 */
#include "engine/platform/gl_window.h"
#include <epoxy/gl.h>
#include <gtest/gtest.h>
TEST(GLWindowTest, OffscreenContextIsGles3) {
    auto w = ws::GLWindow::CreateForTests(32, 32);
    ASSERT_TRUE(w);
    EXPECT_GE(epoxy_gl_version(), 30);
    EXPECT_FALSE(epoxy_is_desktop_gl());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);
}
