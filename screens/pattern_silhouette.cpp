#include "screens/pattern_silhouette.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/render/image_painter.h"
#include "engine/render/texture.h"
#include "screens/ui_kit.h"

namespace ws {

constexpr float kMargin = 0.06f;  // of the picture, on every side

Image RenderPatternSilhouette(const PatternConstructor& pattern, int width, int height) {
    Image img(std::max(1, width), std::max(1, height));
    const auto& pts = pattern.points;
    float minX = 0, maxX = 0, maxR = 0;
    if (!pts.empty()) {
        minX = maxX = pts.front().x;
        for (Vector2 p : pts) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            maxR = std::max(maxR, std::abs(p.y));
        }
    }
    const float length = maxX - minX;
    if (pts.size() < 2 || !(length > 0) || !(maxR > 0) || !std::isfinite(length) || !std::isfinite(maxR)) {
        Log::Warning("The pattern '" + pattern.name + "' has no usable profile; its card shows no picture");
        return img;
    }

    // The piece stands upright: the lathe axis runs up the picture, the radius across it. The
    // outline is the profile down one side and back up the mirrored other side.
    const float usableW = img.width * (1 - 2 * kMargin), usableH = img.height * (1 - 2 * kMargin);
    const float scale = std::min(usableW / (2 * maxR), usableH / length);  // pixels per profile unit
    const float centreX = img.width * 0.5f;
    const float baseY = (img.height - length * scale) * 0.5f;

    auto toPixels = [&](float radius, float along) {
        return Vector2(radius * scale + centreX, (along - minX) * scale + baseY);
    };
    Path2D outline;
    outline.reserve(pts.size() * 2);
    for (Vector2 p : pts) outline.push_back(toPixels(std::abs(p.y), p.x));
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) outline.push_back(toPixels(-std::abs(it->y), it->x));
    ImagePainter(img).Fill(outline, [&](Vector2 at) {
        // Light from the upper left: brighter left of the axis, darker towards the right rim.
        float across = (at.x - centreX) / (maxR * scale);
        float shade = std::clamp(1.08f - 0.18f * across - 0.22f * across * across, 0.6f, 1.12f);
        Color c = Palette::wood * shade;
        c.a = 1;
        return c;
    });
    return img;
}

std::shared_ptr<Sprite> MakePatternSilhouetteSprite(const PatternConstructor& pattern, int width,
                                                    int height) {
    return Sprite::FromTexture(Texture2D::FromImage(RenderPatternSilhouette(pattern, width, height)), 100);
}

}  // namespace ws
