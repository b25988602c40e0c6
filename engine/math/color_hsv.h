#pragma once
// Hue, saturation and value for the paint picker and colour variations; each 0..1.
#include "engine/math/math.h"

namespace ws {

struct Hsv {
    float h = 0, s = 0, v = 0;
};

// Alpha is ignored.
Hsv RgbToHsv(Color rgb);
// Hue wraps; saturation and value are clamped to 0..1.
Color HsvToRgb(Hsv hsv, float alpha = 1.0f);
inline Color HsvToRgb(float h, float s, float v, float alpha = 1.0f) {
    return HsvToRgb(Hsv{h, s, v}, alpha);
}

}  // namespace ws
