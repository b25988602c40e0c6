/*
 * Makes render targets lazily and recycles them through a shared pool. The constructor only
 * records the size, depth and format; the first glId or framebuffer call in a context runs Create,
 * which builds the colour texture, optional depth buffer and framebuffer together. The stored
 * epoch says which context the names belong to, and failed_ stops a hopeless target from being
 * tried again in that context. Pool lookups compare size, depth and format, so requests are
 * normalised exactly as the constructor does it.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render/gl_context.h"

namespace ws {

namespace {

struct GLFormat {
    GLint internal;
    GLenum format;
    GLenum type;
};

GLFormat ToGL(TextureFormat f) {
    switch (f) {
        case TextureFormat::R8:
            return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RGBA16F:
            return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
        case TextureFormat::RGBA8:
            break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

}  // namespace

// No GL call here, so no context is needed yet. Sizes below 1 become 1, and a positive depth
// request becomes 24: asking for 16 bits stores 24, asking for -1 stores 0.
RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : depthBits_(depthBits > 0 ? 24 : 0), format_(format) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

RenderTexture::~RenderTexture() {
    if (epoch_ && epoch_ == CurrentGLEpoch()) Destroy();
}

void RenderTexture::Destroy() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depthId_) glDeleteRenderbuffers(1, &depthId_);
    if (colorId_) glDeleteTextures(1, &colorId_);
    fbo_ = depthId_ = colorId_ = 0;
}

void RenderTexture::Create() {
    // Creation can happen in the middle of a pass, so the caller's framebuffer and 2D texture are
    // noted here and bound again before returning.
    GLint previousTexture = 0, previousFbo = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);

    GLFormat f = ToGL(format_);
    glGenTextures(1, &colorId_);
    glBindTexture(GL_TEXTURE_2D, colorId_);
    glTexImage2D(GL_TEXTURE_2D, 0, f.internal, width_, height_, 0, f.format, f.type, nullptr);
    ApplySamplerState(filterMode, wrapMode);
    appliedFilter_ = filterMode;
    appliedWrap_ = wrapMode;

    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorId_, 0);
    if (depthBits_) {
        glGenRenderbuffers(1, &depthId_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthId_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthId_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));

    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Destroy();
        if (format_ != TextureFormat::RGBA8) {
            // Half-float targets need an extension some phones lack; plain RGBA8 still draws.
            Log::Warning("Render texture " + std::to_string(width_) + "x" + std::to_string(height_) +
                         " can't use its colour format here; using RGBA8");
            // With the format now RGBA8 the second Create can't come back to this branch, so it
            // retries once at most.
            format_ = TextureFormat::RGBA8;
            Create();
            return;
        }
        Log::Error("Render texture " + std::to_string(width_) + "x" + std::to_string(height_) +
                   " is incomplete (status " + std::to_string(status) + "); drawing into it does nothing");
        failed_ = true;
    }
}

unsigned RenderTexture::glId() {
    unsigned epoch = CurrentGLEpoch();
    if (epoch == 0) return 0;
    if (epoch != epoch_) {
        // Names from an earlier context are dropped without deleting them, and a past failure is
        // forgotten because the new context may manage it.
        colorId_ = depthId_ = fbo_ = 0;
        failed_ = false;
        epoch_ = epoch;
    }
    if (!colorId_ && !failed_) Create();
    // filterMode and wrapMode can change at any time; the applied copies show when the texture's
    // own sampler state has fallen behind.
    if (colorId_ && (appliedFilter_ != filterMode || appliedWrap_ != wrapMode)) {
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, colorId_);
        ApplySamplerState(filterMode, wrapMode);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        appliedFilter_ = filterMode;
        appliedWrap_ = wrapMode;
    }
    return colorId_;
}

unsigned RenderTexture::framebuffer() {
    // Called for its side effect: the framebuffer is made together with the colour texture.
    glId();
    return fbo_;
}

// The epoch, failure flag and applied sampler state describe the GL objects, so they travel with
// them. filterMode and wrapMode stay behind; if they differ from what the received texture has,
// the next glId applies them.
bool RenderTexture::SwapContents(RenderTexture& other) {
    if (&other == this) return true;
    if (other.width_ != width_ || other.height_ != height_ || other.depthBits_ != depthBits_ ||
        other.format_ != format_) {
        Log::Warning("Render textures of different sizes or formats can't trade contents");
        return false;
    }
    std::swap(colorId_, other.colorId_);
    std::swap(depthId_, other.depthId_);
    std::swap(fbo_, other.fbo_);
    std::swap(epoch_, other.epoch_);
    std::swap(failed_, other.failed_);
    std::swap(appliedFilter_, other.appliedFilter_);
    std::swap(appliedWrap_, other.appliedWrap_);
    std::swap(contentRevision_, other.contentRevision_);
    return true;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           TextureFormat format) {
    // Without the constructor's rounding a request could never match its own released texture: (0,
    // 64, 16 bits) is stored as 1 by 64 with 24.
    width = std::max(width, 1);
    height = std::max(height, 1);
    int depth = depthBits > 0 ? 24 : 0;
    auto& pool = Pool();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        RenderTexture& rt = **it;
        if (rt.width_ == width && rt.height_ == height && rt.depthBits_ == depth && rt.format_ == format) {
            // Moved out before the erase, which destroys the pool's slot. The texture comes back
            // with its old pixels and sampler settings, so the borrower must set or clear what it
            // relies on.
            auto found = std::move(*it);
            pool.erase(it);
            return found;
        }
    }
    return Create(width, height, depth, format);
}

// The pool takes its own reference while the caller still holds one. Stop using the texture after
// this, since the next borrower may be given it.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return;
    auto& pool = Pool();
    // Released twice would hand the same texture to two borrowers.
    if (std::find(pool.begin(), pool.end(), rt) != pool.end()) return;
    pool.push_back(rt);
}

void RenderTexture::ClearTemporaryPool() {
    Pool().clear();
}

int RenderTexture::temporaryPoolSize() {
    return static_cast<int>(Pool().size());
}

}  // namespace ws
