#pragma once
// A texture the GPU draws into: a colour texture with an optional depth buffer, created on first
// use. Passes that need scratch targets borrow them from a pool with GetTemporary and hand them
// back with ReleaseTemporary, so a frame's blur or mask passes allocate nothing once warm.
#include <memory>

#include "engine/render/texture.h"

namespace ws {

class RenderTexture : public Texture {
public:
    // `depthBits` 0 means colour only; anything else gives a 24-bit depth buffer.
    RenderTexture(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::RGBA8);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0,
                                                 TextureFormat format = TextureFormat::RGBA8) {
        return std::make_shared<RenderTexture>(width, height, depthBits, format);
    }

    int depthBits() const { return depthBits_; }
    TextureFormat format() const { return format_; }
    // The colour texture.
    unsigned glId() override;
    // The framebuffer object that draws into it (0 if it could not be made).
    unsigned framebuffer();

    // Trades what the two hold (their GL objects and content revisions), so a pass can draw into a
    // second texture and make that this one, with no copy back. Both must have one size, depth and
    // format; false, and nothing traded, otherwise.
    bool SwapContents(RenderTexture& other);
    // Moves on whenever something may draw into it (it becomes the target, or a copy's
    // destination), so a pass keeping a second texture in step with this one can tell it fell behind.
    unsigned contentRevision() const { return contentRevision_; }
    void MarkContentChanged() { ++contentRevision_; }

    // A released texture of the same size, depth and format if there is one, else a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       TextureFormat format = TextureFormat::RGBA8);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    // Frees every texture waiting in the pool (after a resize, or to give memory back).
    static void ClearTemporaryPool();
    static int temporaryPoolSize();

private:
    void Create();
    void Destroy();

    int depthBits_;
    TextureFormat format_;
    unsigned colorId_ = 0;
    unsigned depthId_ = 0;
    unsigned fbo_ = 0;
    unsigned epoch_ = 0;
    unsigned contentRevision_ = 0;
    bool failed_ = false;
    FilterMode appliedFilter_ = FilterMode::Bilinear;
    WrapMode appliedWrap_ = WrapMode::Clamp;
};

}  // namespace ws
