/*
 * Converts colours to hue, saturation and value and back, with hue as a fraction of a circle that
 * starts at red.
 */
#include "engine/math/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace ws {

Hsv RgbToHsv(Color c) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0 ? d / mx : 0.0f;
    // Greys keep hue 0; going on would divide by zero.
    if (d <= 0) return out;
    float h;
    if (mx == c.r)
        h = (c.g - c.b) / d;
    else if (mx == c.g)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, wrapped to
    // 0.917.
    if (h < 0) h += 1.0f;
    out.h = h;
    return out;
}

Color HsvToRgb(Hsv in, float alpha) {
    // Floor wraps negative hues as well: -0.25 becomes 0.75.
    float h = in.h - std::floor(in.h);
    float s = Clamp01(in.s), v = Clamp01(in.v);
    float sector = h * 6.0f;
    // A tiny negative hue can round to exactly 1, making the sector 6; the remainder brings it
    // back to red.
    int i = static_cast<int>(sector) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

}  // namespace ws
