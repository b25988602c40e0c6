/*
 * Builds the mesh of a sprite or plain colour in the element's local units. PopulateMesh takes the
 * rect from DrawRect and, by type, emits one quad, a grid of up to nine, or a part of the picture
 * cut to the fill amount. Each path cuts positions and UVs together, so a fill uncovers the
 * picture instead of squashing it. Without a sprite, the UVs span the unit square.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"

namespace ws {

namespace {

// Maps a point in r to the matching point in uv; the tiny minimum size avoids dividing by zero on
// a flat rect.
Vector2 UVAt(const Rect& r, const Rect& uv, Vector2 p) {
    Vector2 t = (p - r.min()) / glm::max(r.size(), Vector2(1e-6f));
    return uv.min() + t * uv.size();
}

}  // namespace

Rect UIImage::DrawRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 ||
        r.height <= 0 || type == ImageType::Sliced)
        return r;
    float aspect = sprite->size.x / sprite->size.y;
    Vector2 piv = rectTransform().pivot;
    // The rect is wider than the sprite, so the width shrinks and the pivot shares out the spare
    // room. A square sprite in a 200 by 100 rect with pivot 0.5 becomes 100 wide and moves right
    // by 50.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * piv.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * piv.y;
        r.height = h;
    }
    return r;
}

void UIImage::PopulateMesh(UIMeshWriter& writer) {
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    Color c = drawColor();
    switch (type) {
        case ImageType::Simple:
            writer.AddQuad(r, SpriteUV(), c);
            break;
        case ImageType::Sliced:
            AddSliced(writer, r, c);
            break;
        case ImageType::Filled:
            AddFilled(writer, r, c);
            break;
    }
}

void UIImage::AddSliced(UIMeshWriter& writer, const Rect& r, Color c) const {
    Rect uv = SpriteUV();
    if (!sprite || sliceBorder == Vector4(0) || sprite->size.x <= 0 || sprite->size.y <= 0) {
        writer.AddQuad(r, uv, c);
        return;
    }
    // At 200 pixels per unit a sprite pixel is half a reference unit, so a 20 pixel border is
    // drawn 10 wide.
    float unitsPerPixel = sprite->pixelsPerUnit > 0 ? 100.0f / sprite->pixelsPerUnit : 1.0f;
    Vector2 lo(sliceBorder.x, sliceBorder.y), hi(sliceBorder.z, sliceBorder.w);
    // Must come before lo and hi are scaled: the UV borders are shares of the sprite in its own
    // pixels and stay whole even when the drawn borders are squeezed.
    Vector2 uvLo = lo / sprite->size * uv.size(), uvHi = hi / sprite->size * uv.size();
    lo *= unitsPerPixel;
    hi *= unitsPerPixel;
    // A rect smaller than its borders squeezes them, never turning the middle inside out.
    for (int i = 0; i < 2; ++i) {
        float sum = lo[i] + hi[i];
        float room = r.size()[i];
        // Both borders shrink by the same ratio: 20 and 40 in a room of 30 become 10 and 20,
        // leaving no middle.
        if (sum > room && sum > 0) {
            lo[i] *= room / sum;
            hi[i] *= room / sum;
        }
    }
    float xs[4] = {r.x, r.x + lo.x, r.x + r.width - hi.x, r.x + r.width};
    float ys[4] = {r.y, r.y + lo.y, r.y + r.height - hi.y, r.y + r.height};
    float us[4] = {uv.x, uv.x + uvLo.x, uv.x + uv.width - uvHi.x, uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + uvLo.y, uv.y + uv.height - uvHi.y, uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Skips the cells of a missing border or a middle squeezed to nothing.
            if (cell.width <= 0 || cell.height <= 0) continue;
            writer.AddQuad(cell, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
        }
}

void UIImage::AddFilled(UIMeshWriter& writer, const Rect& r, Color c) const {
    float f = Clamp01(fillAmount);
    if (f <= 0) return;
    Rect uv = SpriteUV();
    if (fillMethod == FillMethod::Radial360) {
        if (f >= 1)
            writer.AddQuad(r, uv, c);
        else
            AddRadial(writer, r, c);
        return;
    }
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    bool fromFar = fillOrigin == 1;  // Right or Top
    Rect part = r, partUV = uv;
    // The pointers select the axis, so one piece of code trims either. At a fill of 0.25 from the
    // far side, a part 100 long starts 75 further on and is 25 long, and its UVs are cut by the
    // same shares.
    float* pos = axis == 0 ? &part.x : &part.y;
    float* len = axis == 0 ? &part.width : &part.height;
    float* uvPos = axis == 0 ? &partUV.x : &partUV.y;
    float* uvLen = axis == 0 ? &partUV.width : &partUV.height;
    if (fromFar) {
        *pos += *len * (1 - f);
        *uvPos += *uvLen * (1 - f);
    }
    *len *= f;
    *uvLen *= f;
    writer.AddQuad(part, partUV, c);
}

// Draws a fan of triangles from the centre to points on the rect's edge. AddFilled sends only
// fills strictly between 0 and 1 here.
void UIImage::AddRadial(UIMeshWriter& writer, const Rect& r, Color c) const {
    // Degrees counter-clockwise from the right, indexed by FillOrigin::Radial360.
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    float sign = fillClockwise ? -1.0f : 1.0f;
    float sweep = 360.0f * Clamp01(fillAmount);
    Vector2 center = r.center();
    Vector2 half = r.size() * 0.5f;

    // Sweep angles: the start, every corner the sweep passes (so edges stay straight), the end.
    std::vector<float> along = {0};
    float cornerAngle = std::atan2(half.y, half.x) * kRad2Deg;
    for (float corner : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle}) {
        // How far into the sweep the corner lies. In a square filled to 0.5 clockwise from the
        // top, the corners lie at 45, 135, 225 and 315; the sweep is 180, so the first two are
        // kept.
        float d = Repeat360((corner - start) * sign);
        if (d > 0 && d < sweep) along.push_back(d);
    }
    std::sort(along.begin(), along.end());
    along.push_back(sweep);

    Rect uv = SpriteUV();
    // Follows a ray from the centre to the nearer of the vertical and horizontal edges. A ray
    // parallel to one pair gets a huge distance there instead of a division by zero, and the clamp
    // removes rounding overshoot.
    auto pointAt = [&](float d) {
        float a = (start + sign * d) * kDeg2Rad;
        Vector2 dir(std::cos(a), std::sin(a));
        float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        Vector2 p = center + dir * std::min(tx, ty);
        return glm::clamp(p, r.min(), r.max());
    };
    uint32_t hub = writer.AddVertex(center, UVAt(r, uv, center), c);
    Vector2 p = pointAt(along[0]);
    uint32_t prev = writer.AddVertex(p, UVAt(r, uv, p), c);
    for (size_t i = 1; i < along.size(); ++i) {
        Vector2 q = pointAt(along[i]);
        uint32_t next = writer.AddVertex(q, UVAt(r, uv, q), c);
        // Clockwise on screen whichever way the fill turns.
        if (fillClockwise)
            writer.AddTriangle(hub, prev, next);
        else
            writer.AddTriangle(hub, next, prev);
        prev = next;
    }
}

}  // namespace ws
