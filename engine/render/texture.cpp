#include "engine/render/texture.h"

#include "engine/render/gl.h"

#include <algorithm>

#include "engine/render/gl_context.h"

namespace ws {

namespace {

int MipLevelsFor(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
    return levels;
}

}  // namespace

void ApplySamplerState(FilterMode filter, WrapMode wrap, bool mipmapped) {
    const GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint min = filter == FilterMode::Trilinear && mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
    GLint w = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

Texture2D::Texture2D(Image image) : image_(std::move(image)) {
    width_ = image_.width;
    height_ = image_.height;
    filterMode = FilterMode::Trilinear;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(Image image) {
    return std::shared_ptr<Texture2D>(new Texture2D(std::move(image)));
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
    return FromImage(Image(width, height, fill));
}

Texture2D::~Texture2D() {
    if (id_ && epoch_ == CurrentGLEpoch()) glDeleteTextures(1, &id_);
}

void Texture2D::SetImage(Image image) {
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    dirty_ = true;
}

unsigned Texture2D::glId() {
    unsigned epoch = CurrentGLEpoch();
    if (epoch == 0) return 0;
    if (epoch_ != epoch) {
        // A name from a context that has gone: make a fresh one.
        id_ = 0;
        mipmapped_ = false;
        mipLevels_ = 1;
        epoch_ = epoch;
        dirty_ = true;
    }
    if (id_ && !dirty_ && uploadedFilter_ == filterMode && uploadedWrap_ == wrapMode) return id_;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    bool bound = false;
    auto bind = [&] {
        if (!bound) glBindTexture(GL_TEXTURE_2D, id_);
        bound = true;
    };
    bool sampling = !id_ || uploadedFilter_ != filterMode || uploadedWrap_ != wrapMode;
    if (!id_) {
        glGenTextures(1, &id_);
        bind();
    }
    if (dirty_) {
        bind();
        width_ = image_.width;
        height_ = image_.height;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // An empty picture still needs storage, or sampling it is undefined: use one clear texel.
        static const uint8_t kClearTexel[4] = {0, 0, 0, 0};
        bool empty = image_.empty() || image_.pixels.size() < static_cast<size_t>(width_) * height_ * 4;
        uploadedSize_ = empty ? Vector2Int(1) : Vector2Int(width_, height_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, uploadedSize_.x, uploadedSize_.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, empty ? kClearTexel : image_.pixels.data());
        mipmapped_ = false;
        mipLevels_ = 1;
        dirty_ = false;
        sampling = true;
    }
    // The levels follow the picture: rebuilt with every upload, and made when a texture first
    // turns trilinear. GLES 3 mip-maps any size, powers of two or not.
    if (filterMode == FilterMode::Trilinear && !mipmapped_) {
        bind();
        // Made here rather than by glGenerateMipmap: a software driver builds those through its
        // draw path, compiling it first, which cost the first frame a tenth of a second.
        // An empty picture is one texel: a single level.
        mipLevels_ = MipLevelsFor(uploadedSize_.x, uploadedSize_.y);
        Image level = image_.HalfSize();
        for (int l = 1; l < mipLevels_; ++l, level = level.HalfSize())
            glTexImage2D(GL_TEXTURE_2D, l, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
        mipmapped_ = true;
        sampling = true;
    }
    if (sampling) {
        bind();
        ApplySamplerState(filterMode, wrapMode, mipmapped_);
        uploadedFilter_ = filterMode;
        uploadedWrap_ = wrapMode;
    }
    if (bound) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return id_;
}

}  // namespace ws
