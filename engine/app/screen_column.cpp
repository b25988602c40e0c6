/*
 * Chooses the part of the window the game draws to and, when that is narrower than the window,
 * routes drawing through an off-screen surface. Begin sets the rectangle and the surface before a
 * frame is drawn; Composite uses both afterwards, and does nothing when the game had the whole
 * window.
 */
#include "engine/app/screen_column.h"

#include "engine/render/gl.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace ws {

Rect ScreenColumn::For(Vector2Int window) {
    Rect whole{0, 0, static_cast<float>(window.x), static_cast<float>(window.y)};
    if (window.x <= 0 || window.y <= 0) return whole;
    // For a 1920x1080 window the widest is 810, so the column starts at floor(1110 / 2) = 555.
    float widest = std::round(static_cast<float>(window.y) * kMaxAspect);
    if (static_cast<float>(window.x) <= widest) return whole;
    // Whole pixels, so the column is copied into the window one to one.
    float left = std::floor((static_cast<float>(window.x) - widest) * 0.5f);
    return {left, 0, widest, static_cast<float>(window.y)};
}

ScreenColumn::~ScreenColumn() {
    Reset();
}

void ScreenColumn::Reset() {
    Graphics::SetScreenSurface(nullptr);
    surface_.reset();
}

Vector2Int ScreenColumn::Begin(Vector2Int window) {
    rect_ = For(window);
    Vector2Int size(static_cast<int>(rect_.width), static_cast<int>(rect_.height));
    if (size == window) {
        surface_.reset();
        Graphics::SetScreenSurface(nullptr);
        return window;
    }
    // Reused from frame to frame until the column's size changes.
    if (!surface_ || surface_->width() != size.x || surface_->height() != size.y)
        surface_ = RenderTexture::Create(size.x, size.y, 24);
    Graphics::SetScreenSurface(surface_);
    return size;
}

void ScreenColumn::Composite() {
    if (!surface_) return;
    // The column is detached first, so that the clear below fills the window and not the finished
    // picture.
    Graphics::SetScreenSurface(nullptr);
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(kSideFill, false);
    GLuint from = surface_->framebuffer();
    if (!from) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const Rect& r = rect_;
    glBlitFramebuffer(0, 0, static_cast<GLint>(r.width), static_cast<GLint>(r.height),
                      static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLint>(r.x + r.width),
                      static_cast<GLint>(r.y + r.height), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace ws
