#pragma once
// The picture of a lathe target on its offer card: the half-profile mirrored about the axis and
// filled, standing upright like the finished piece, in wood colour with a touch of round shading.
#include <memory>

#include "core/level/pattern_collection.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace ws {

// Fitted into `width` x `height` pixels with a small margin, its proportions kept. A profile of
// fewer than two points, or one with no length or no radius, gives a clear picture (logged).
Image RenderPatternSilhouette(const PatternConstructor& pattern, int width, int height);
std::shared_ptr<Sprite> MakePatternSilhouetteSprite(const PatternConstructor& pattern, int width = 160,
                                                    int height = 256);

}  // namespace ws
