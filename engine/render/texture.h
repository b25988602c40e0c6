#pragma once
// Textures the GPU samples. A Texture2D keeps its pixels on the CPU side and uploads them the first
// time it is bound after a change, so game code can make and edit textures with no GL context.
// Pictures are mip-mapped and sampled trilinear unless told otherwise; a texture whose texels
// must stay apart (a packed atlas, pixel art, data) asks for Bilinear or Point.
#include <memory>

#include "engine/render/image.h"

namespace ws {

enum class TextureFormat { RGBA8, R8, RGBA16F };
// Trilinear also blends between mip-map levels, so a texture seen small or at a slant keeps its
// look instead of sparkling; textures that carry no mip-maps sample it as Bilinear.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    // The GL name, uploading or creating the storage first if needed. Needs a current context.
    virtual unsigned glId() = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    int width_ = 0;
    int height_ = 0;
};

class Texture2D : public Texture {
public:
    static std::shared_ptr<Texture2D> FromImage(Image image);
    static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Colors::Clear);
    ~Texture2D() override;

    const Image& image() const { return image_; }
    // Edit the pixels, then Apply() to have them uploaded at the next use.
    Image& EditImage() { return image_; }
    void SetImage(Image image);
    void Apply() { dirty_ = true; }
    unsigned glId() override;
    // The mip-map levels on the GPU, the full-size picture included: 1 until a trilinear texture
    // has been uploaded, then one per halving down to a single texel.
    int mipLevelCount() const { return mipLevels_; }

private:
    explicit Texture2D(Image image);
    Image image_;
    unsigned id_ = 0;
    bool dirty_ = true;
    FilterMode uploadedFilter_ = FilterMode::Bilinear;
    WrapMode uploadedWrap_ = WrapMode::Clamp;
    Vector2Int uploadedSize_{0};
    bool mipmapped_ = false;
    int mipLevels_ = 1;
    unsigned epoch_ = 0;  // the GL context id_ belongs to
};

// Sets the sampling of the texture bound to GL_TEXTURE_2D on the active unit. Trilinear needs
// `mipmapped` (levels built), or the texture would be incomplete and sample black.
void ApplySamplerState(FilterMode filter, WrapMode wrap, bool mipmapped = false);

}  // namespace ws
