// The machines and hand tools, drawn in their own paints. Shapes are laid out on a unit square
// (y up) and scaled to the icon's size.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/catalogue/item_icons.h"
#include "engine/render/image_painter.h"

namespace ws {

namespace {

const Color kShadow(0, 0, 0, 0.18f);
const Color kWood(0.78f, 0.56f, 0.34f, 1);

// A picture of `size` pixels with a painter working in unit coordinates.
struct UnitCanvas {
    Image image;
    float s;
    ImagePainter painter{image};

    explicit UnitCanvas(int size)
        : image(std::max(size, 8), std::max(size, 8)), s(static_cast<float>(std::max(size, 8))) {}

    Path2D Scaled(Path2D path) const {
        for (Vector2& p : path) p *= s;
        return path;
    }
    void Box(Vector2 min, Vector2 max, float radius, const ShadeFunction& shade) {
        painter.Fill(RoundedRectPath(min * s, max * s, radius * s), shade);
    }
    void Box(Vector2 min, Vector2 max, float radius, Color c) {
        painter.Fill(RoundedRectPath(min * s, max * s, radius * s), c);
    }
    void Ellipse(Vector2 centre, Vector2 radii, Color c) { painter.Fill(EllipsePath(centre * s, radii * s), c); }
    void Shadow(float y, float halfWidth) { Ellipse({0.5f, y}, {halfWidth, 0.045f}, kShadow); }

    // Lit from the upper left: brighter at the left of [from, to] (unit x), as on a round surface.
    ShadeFunction Rounded(Color c, float from, float to) const {
        const float scale = s;
        return [c, from, to, scale](Vector2 p) {
            const float t = std::clamp((p.x / scale - from) / std::max(to - from, 1e-4f), 0.0f, 1.0f);
            return Lit(c, 1.12f - 0.4f * t * t);
        };
    }
    // Lit from above: brighter towards the top of [from, to] (unit y).
    ShadeFunction Topped(Color c, float from, float to) const {
        const float scale = s;
        return [c, from, to, scale](Vector2 p) {
            const float t = std::clamp((p.y / scale - from) / std::max(to - from, 1e-4f), 0.0f, 1.0f);
            return Lit(c, 0.82f + 0.3f * t);
        };
    }
};

// Each vertex pushed `by` pixels away from the piece's centre: a convex piece grows evenly
// enough for an outline.
Path2D Grown(const Path2D& piece, float by) {
    Vector2 centre(0);
    for (Vector2 p : piece) centre += p;
    centre /= static_cast<float>(piece.size());
    Path2D out;
    for (Vector2 p : piece) {
        const Vector2 d = p - centre;
        const float len = glm::length(d);
        out.push_back(len > 1e-4f ? p + d / len * by : p);
    }
    return out;
}

}  // namespace

Image MakeChiselIcon(const std::vector<std::vector<Vector2>>& pieces, ToolPaint paint, int size) {
    UnitCanvas c(size);
    // The blade's extent in the chisel's own units.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    std::vector<Path2D> blade;
    for (const auto& piece : pieces) {
        if (piece.size() < 3) continue;
        blade.push_back(piece);
        for (Vector2 p : piece) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    if (blade.empty()) minX = maxX = minY = maxY = 0;

    // Laid out in chisel units, the handle under the blade, then fitted upright into the icon.
    const float handleLength = 1.7f, handleWidth = 0.62f;
    const float width = std::max({maxX - minX, handleWidth, 0.1f});
    const float height = (maxY - minY) + handleLength;
    const float scale = std::min(0.78f * c.s / height, 0.5f * c.s / width);  // pixels per unit
    const float centreX = 0.5f * (minX + maxX);
    auto toPixels = [&](Vector2 p) {
        return Vector2(0.5f * c.s + (p.x - centreX) * scale, 0.12f * c.s + (p.y - (minY - handleLength)) * scale);
    };

    c.Shadow(0.12f, 0.16f);
    const Vector2 handleMin = toPixels({centreX - handleWidth / 2, minY - handleLength});
    const Vector2 handleMax = toPixels({centreX + handleWidth / 2, minY + 0.05f});
    const float radius = 0.25f * handleWidth * scale;
    c.painter.Fill(RoundedRectPath(handleMin - Vector2(1.5f), handleMax + Vector2(1.5f), radius),
                   Lit(paint.body, 0.5f));
    c.painter.Fill(RoundedRectPath(handleMin, handleMax, radius),
                   c.Rounded(paint.body, handleMin.x / c.s, handleMax.x / c.s));
    // The ferrule where the steel goes into the handle.
    const float ferrule = 0.22f * scale;
    c.painter.Fill(RoundedRectPath({handleMin.x, handleMax.y - ferrule}, handleMax, 0),
                   c.Rounded(paint.metal, handleMin.x / c.s, handleMax.x / c.s));

    for (Path2D& piece : blade)
        for (Vector2& p : piece) p = toPixels(p);
    const float line = std::max(1.0f, 0.012f * c.s);
    for (const Path2D& piece : blade) c.painter.Fill(Grown(piece, line), Lit(paint.metal, 0.45f));
    const float bladeLeft = toPixels({minX, 0}).x / c.s, bladeRight = toPixels({maxX, 0}).x / c.s;
    c.painter.Fill(blade, c.Rounded(paint.metal, bladeLeft, bladeRight));
    return c.image;
}

Image MakeLatheIcon(ToolPaint paint, int size) {
    UnitCanvas c(size);
    const Color dark = Lit(paint.body, 0.6f);
    c.Shadow(0.16f, 0.42f);
    c.Box({0.16f, 0.16f}, {0.24f, 0.4f}, 0.01f, dark);  // legs
    c.Box({0.76f, 0.16f}, {0.84f, 0.4f}, 0.01f, dark);
    c.Box({0.08f, 0.36f}, {0.92f, 0.46f}, 0.03f, c.Topped(paint.body, 0.36f, 0.46f));  // bed
    // A blank between the centres, the tool rest in front of it.
    c.Box({0.34f, 0.52f}, {0.68f, 0.66f}, 0.02f, c.Topped(kWood, 0.52f, 0.66f));
    c.Box({0.30f, 0.565f}, {0.36f, 0.615f}, 0.005f, paint.metal);  // drive spur
    c.Box({0.66f, 0.565f}, {0.72f, 0.615f}, 0.005f, paint.metal);  // tail centre
    c.Box({0.08f, 0.44f}, {0.32f, 0.78f}, 0.04f, c.Topped(paint.body, 0.44f, 0.78f));  // headstock
    c.Ellipse({0.2f, 0.66f}, {0.06f, 0.06f}, Lit(paint.metal, 0.9f));                 // its wheel
    c.Box({0.70f, 0.44f}, {0.88f, 0.66f}, 0.03f, c.Topped(paint.body, 0.44f, 0.66f));  // tailstock
    c.Box({0.47f, 0.44f}, {0.51f, 0.52f}, 0.0f, Lit(paint.metal, 0.8f));               // tool rest post
    c.Box({0.38f, 0.5f}, {0.62f, 0.53f}, 0.01f, paint.metal);                          // and its bar
    return c.image;
}

Image MakeLaserIcon(ToolPaint paint, Color beam, int size) {
    UnitCanvas c(size);
    c.Shadow(0.16f, 0.42f);
    c.Box({0.2f, 0.18f}, {0.8f, 0.28f}, 0.02f, c.Topped(kWood, 0.18f, 0.28f));  // the board
    c.Box({0.1f, 0.14f}, {0.18f, 0.8f}, 0.02f, c.Rounded(paint.body, 0.1f, 0.18f));  // the gantry
    c.Box({0.82f, 0.14f}, {0.9f, 0.8f}, 0.02f, c.Rounded(paint.body, 0.82f, 0.9f));
    c.Box({0.08f, 0.72f}, {0.92f, 0.82f}, 0.03f, c.Topped(paint.body, 0.72f, 0.82f));
    // The beam from the head to the burn on the board, with its glow.
    Color glow = beam;
    glow.a = 0.35f;
    c.Box({0.47f, 0.27f}, {0.53f, 0.58f}, 0.02f, glow);
    c.Box({0.49f, 0.27f}, {0.51f, 0.58f}, 0.0f, beam);
    c.Ellipse({0.5f, 0.275f}, {0.05f, 0.02f}, beam);
    c.Box({0.4f, 0.56f}, {0.6f, 0.76f}, 0.03f, c.Rounded(paint.metal, 0.4f, 0.6f));  // the head
    c.Box({0.46f, 0.54f}, {0.54f, 0.58f}, 0.01f, Lit(paint.metal, 0.6f));
    return c.image;
}

Image MakeSanderIcon(ToolPaint paint, int size) {
    UnitCanvas c(size);
    c.Shadow(0.2f, 0.36f);
    c.Box({0.16f, 0.2f}, {0.84f, 0.3f}, 0.03f, Color(0.25f, 0.25f, 0.27f, 1));  // the pad
    c.Box({0.2f, 0.26f}, {0.8f, 0.34f}, 0.02f, Color(0.93f, 0.82f, 0.55f, 1));  // its paper
    c.Box({0.22f, 0.32f}, {0.78f, 0.62f}, 0.14f, c.Topped(paint.body, 0.32f, 0.62f));  // the housing
    c.Box({0.36f, 0.58f}, {0.64f, 0.8f}, 0.1f, c.Topped(Lit(paint.body, 0.75f), 0.58f, 0.8f));  // knob
    c.Box({0.3f, 0.42f}, {0.7f, 0.46f}, 0.02f, Lit(paint.metal, 0.85f));  // trim
    return c.image;
}

Image MakeSprayIcon(ToolPaint paint, int size) {
    UnitCanvas c(size);
    c.Shadow(0.12f, 0.2f);
    // The spray drifting from the nozzle.
    Color mist = paint.body;
    mist.a = 0.55f;
    const Vector2 drops[] = {{0.68f, 0.83f}, {0.76f, 0.87f}, {0.74f, 0.78f}, {0.84f, 0.83f}, {0.82f, 0.92f}};
    for (int i = 0; i < 5; ++i) c.Ellipse(drops[i], Vector2(0.022f + 0.006f * (i % 3)), mist);
    c.Box({0.3f, 0.12f}, {0.64f, 0.7f}, 0.05f, c.Rounded(paint.body, 0.3f, 0.64f));  // the can
    c.Box({0.3f, 0.16f}, {0.64f, 0.2f}, 0.0f, Lit(paint.metal, 0.85f));              // its rims
    c.Box({0.3f, 0.62f}, {0.64f, 0.66f}, 0.0f, Lit(paint.metal, 0.85f));
    c.Ellipse({0.47f, 0.7f}, {0.17f, 0.06f}, paint.metal);  // the shoulder
    c.Box({0.4f, 0.7f}, {0.54f, 0.84f}, 0.03f, c.Rounded(paint.metal, 0.4f, 0.54f));  // the cap
    c.Box({0.54f, 0.78f}, {0.6f, 0.81f}, 0.0f, Lit(paint.metal, 0.6f));               // the nozzle
    return c.image;
}

}  // namespace ws
