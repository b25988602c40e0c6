/*
 * Draws a field blended from four corner colours and picks the colour under a point. Evaluate
 * turns a screen point into a 0 to 1 position and stores it; UpdateColor changes one corner and
 * picks again at that position. PopulateMesh draws from drawn_, the copy SetVerticesDirty takes,
 * so a corner changed without that call alters the pick but not the picture.
 */
#include "woodturning/panels/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"

namespace ws {

namespace {

Color LerpColor(Color p, Color q, float s) {
    return p + (q - p) * s;
}

// A vertex colour holds 8 bits a channel.
Color To8Bit(Color c) {
    for (int i = 0; i < 4; ++i) c[i] = std::round(std::clamp(c[i], 0.0f, 1.0f) * 255) / 255;
    return c;
}

// Maps -half..half to 0..1: half 100 and v 50 give 150 / 200 = 0.75. A field of no size gives 0
// instead of a division by zero.
float Fraction(float half, float v) {
    if (half <= 0) return 0;
    return std::clamp((half + v) / (2 * half), 0.0f, 1.0f);
}

}  // namespace

Color ColorPicker::Bilerp(Color a1, Color a2, Color b1, Color b2, Vector2 t) {
    return LerpColor(LerpColor(a1, a2, t.x), LerpColor(b1, b2, t.x), t.y);
}

Color ColorPicker::ColorAt(Vector2 t) const {
    // By this order t = (0, 0) gives m_topRightColor and (1, 1) m_bottomLeftColor. drawn_ keeps
    // the same order, and the two must match or the pick differs from the picture.
    return Bilerp(m_topRightColor, m_topLeftColor, m_bottomRightColor, m_bottomLeftColor, t);
}

void ColorPicker::Awake() {
    UIImage::Awake();
    SetVerticesDirty();
}

void ColorPicker::Start() {
    haflSizeDelta = rectTransform().rect().size() * 0.5f;
}

void ColorPicker::SetVerticesDirty() {
    drawn_[0] = m_topRightColor;
    drawn_[1] = m_topLeftColor;
    drawn_[2] = m_bottomRightColor;
    drawn_[3] = m_bottomLeftColor;
}

void ColorPicker::Evaluate(Vector2 screenPoint) {
    Vector2 local;
    if (!rectTransform().ScreenPointToLocalPointInRectangle(screenPoint, local)) return;
    // The field is measured from its centre, wherever its pivot sits.
    local -= rectTransform().rect().center();
    Vector2 half = haflSizeDelta;
    // A point beyond the field is held at its edge.
    local.x = std::clamp(local.x, -half.x, half.x);
    local.y = std::clamp(local.y, -half.y, half.y);
    if (pointerRectTransform) pointerRectTransform->anchoredPosition = local;
    pointerNormalizedPosition = Vector2(Fraction(half.x, local.x), Fraction(half.y, local.y));
    SetFinalColor(ColorAt(pointerNormalizedPosition));
}

void ColorPicker::SetFinalColor(Color color) {
    finalColor = color;
    if (displayImage) displayImage->color = color;
}

void ColorPicker::UpdateColor(Color color, bool dirty) {
    m_bottomLeftColor = color;
    SetFinalColor(ColorAt(pointerNormalizedPosition));
    if (dirty) SetVerticesDirty();
}

void ColorPicker::PopulateMesh(UIMeshWriter& writer) {
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    // A triangle blends only its own three corners, so more cells bring the picture closer to the
    // four-corner blend of ColorAt. At least 1 avoids dividing by zero.
    const int n = std::max(1, gridCells);
    const Color tint = drawColor();
    const Rect uv = sprite ? sprite->uvRect : Rect{0, 0, 1, 1};
    const uint32_t first = static_cast<uint32_t>(n + 1);
    uint32_t base = 0;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            Vector2 t(static_cast<float>(i) / n, static_cast<float>(j) / n);
            Color blend = Bilerp(drawn_[0], drawn_[1], drawn_[2], drawn_[3], t);
            uint32_t v =
                writer.AddVertex(r.min() + t * r.size(), uv.min() + t * uv.size(), To8Bit(tint * blend));
            if (i == 0 && j == 0) base = v;
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Rows are n + 1 vertices apart: with n = 2, cell (1, 1) starts at base + 3 + 1 and
            // its upper left is 3 further on.
            uint32_t bl = base + j * first + i, br = bl + 1, tl = bl + first, tr = tl + 1;
            writer.AddTriangle(bl, tl, tr);
            writer.AddTriangle(tr, br, bl);
        }
}

}  // namespace ws
