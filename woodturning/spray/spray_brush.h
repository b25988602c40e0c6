#pragma once
// The spray can's brush: a soft round puff of white whose alpha is the paint's coverage. The can
// projects it over its whole view, so its rim must fade to nothing well inside the image: the
// border texels are fully transparent and the texture clamps, so no paint leaks past the cone.
#include <memory>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace ws {

struct SprayBrush {
    static constexpr int kSize = 64;
    // Full coverage out to this share of the radius, fading to none at kOuter.
    static constexpr float kInner = 0.25f;
    static constexpr float kOuter = 0.9f;
    // Beyond this share of the radius the texture samples clear, its bilinear filter included
    // (two texels past kOuter): a stamp need not draw what the can sees only out there.
    static constexpr float kReach = kOuter + 4.0f / kSize;

    static Image MakeImage(int size = kSize);
    // One texture for every can, made on first use.
    static std::shared_ptr<Texture2D> Texture();
};

}  // namespace ws
