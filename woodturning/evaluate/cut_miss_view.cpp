#include "woodturning/evaluate/cut_miss_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/image_painter.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "geometry/polygon/math_extension.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

constexpr float kMarginShare = 0.08f;     // of the picture's smaller side, on every edge
constexpr float kTargetLineWidth = 2.5f;  // pixels
constexpr int kMaxPixels = 1024;

// The outline mirrored onto the upper half: the player sees the piece above the axis as well.
Path2D Mirrored(const Path2D& path) {
    Path2D out(path);
    for (Vector2& p : out) p.y = -p.y;
    return out;
}

// A polyline as one thin quad per segment; the painter only fills.
std::vector<Path2D> Stroke(const Path2D& line, float width, bool closed) {
    std::vector<Path2D> quads;
    const size_t n = line.size();
    if (n < 2) return quads;
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vector2 a = line[i], b = line[(i + 1) % n];
        const Vector2 d = b - a;
        const float length = glm::length(d);
        if (!(length > 1e-4f)) continue;
        const Vector2 along = d / length * (width / 2);
        const Vector2 side(-along.y, along.x);
        quads.push_back({a - along - side, b + along - side, b + along + side, a - along + side});
    }
    return quads;
}

// The picture's key, above it where the screen has room beside the piece: a swatch and a name
// on each of two lines, as wide as the picture so it never runs off the screen's edge.
void AddLegend(World& world, RectTransform& picture, Vector2 size) {
    const float lineHeight = std::max(size.y * 0.3f, 30.0f);
    RectTransform& key = UIKit::MakeRect(world, &picture.transform(), "Legend",
                                         Vector2(0, size.y / 2 + lineHeight * 1.1f), Vector2(size.x, 2 * lineHeight));
    struct Entry {
        const char* name;
        TextKey label;
        Color color;
    };
    const Entry entries[2] = {{"Left On", Texts::kWoodLeftOn, CutMissView::kLeftOnColor},
                              {"Cut Too Deep", Texts::kCutTooDeep, CutMissView::kCutTooDeepColor}};
    const float swatch = lineHeight * 0.6f, left = -size.x / 2;
    const float textWidth = size.x - swatch * 1.4f;
    for (int i = 0; i < 2; ++i) {
        const float y = lineHeight / 2 - i * lineHeight;
        RectTransform& mark = UIKit::MakeRect(world, &key.transform(), std::string(entries[i].name) + " Swatch",
                                              Vector2(left + swatch / 2, y), Vector2(swatch));
        auto& image = mark.gameObject().AddComponent<UIImage>();
        image.color = entries[i].color;
        image.raycastTarget = false;
        RectTransform& label =
            UIKit::MakeRect(world, &key.transform(), std::string(entries[i].name) + " Label",
                            Vector2(left + swatch * 1.4f + textWidth / 2, y), Vector2(textWidth, lineHeight));
        Text& text = UIKit::MakeLabel(world, &label.transform(), entries[i].label,
                                      static_cast<int>(lineHeight * 0.75f), Colors::White, true,
                                      TextAnchor::MiddleLeft);
        text.resizeTextForBestFit = true;
        text.resizeTextMaxSize = text.fontSize;
        text.resizeTextMinSize = text.fontSize / 3;
    }
    key.gameObject().SetActive(false);
}

}  // namespace

Vector2 CutMissView::ToPixel(Vector2 p) const {
    return Vector2(pixelWidth, pixelHeight) * 0.5f + (p - origin_) * scale_;
}

void CutMissView::Show(std::span<const Vector2> profileOutline, std::span<const Vector2> targetOutline,
                       const std::vector<std::vector<Vector2>>& leftOn,
                       const std::vector<std::vector<Vector2>>& cutTooDeep) {
    pixelWidth = std::clamp(pixelWidth, 1, kMaxPixels);
    pixelHeight = std::clamp(pixelHeight, 1, kMaxPixels);
    picture_ = Image(pixelWidth, pixelHeight, Colors::Clear);

    // Fitted to both outlines, mirrored about the axis so the axis runs through the middle.
    std::vector<Vector2> all(profileOutline.begin(), profileOutline.end());
    all.insert(all.end(), targetOutline.begin(), targetOutline.end());
    Vector2 lower, upper;
    MathExtension::GetBounds(all, lower, upper);
    if (lower.x <= upper.x) {
        const float reach = std::max(std::abs(lower.y), std::abs(upper.y));
        origin_ = {(lower.x + upper.x) / 2, 0};
        const float margin = kMarginShare * std::min(pixelWidth, pixelHeight);
        const float spanX = std::max(upper.x - lower.x, 1e-3f), spanY = std::max(2 * reach, 1e-3f);
        scale_ = std::min((pixelWidth - 2 * margin) / spanX, (pixelHeight - 2 * margin) / spanY);
    }

    auto toPixels = [this](std::span<const Vector2> points) {
        Path2D out;
        out.reserve(points.size());
        for (Vector2 p : points) out.push_back(ToPixel(p));
        return out;
    };
    ImagePainter painter(picture_);
    auto fillBothHalves = [&](std::span<const Vector2> points, Color color) {
        const Path2D lowerHalf(points.begin(), points.end());
        painter.Fill(toPixels(lowerHalf), color);
        painter.Fill(toPixels(Mirrored(lowerHalf)), color);
    };

    fillBothHalves(profileOutline, kPieceColor);
    // The cut-away wood sits inside the target and outside the piece, the left-on wood the other
    // way round, so neither hides the other.
    for (const auto& miss : cutTooDeep) fillBothHalves(miss, kCutTooDeepColor);
    for (const auto& miss : leftOn) fillBothHalves(miss, kLeftOnColor);

    const Path2D target(targetOutline.begin(), targetOutline.end());
    for (const Path2D& half : {target, Mirrored(target)})
        for (const Path2D& quad : Stroke(toPixels(half), kTargetLineWidth, false))
            painter.Fill(quad, kTargetLineColor);

    if (texture_)
        texture_->SetImage(picture_);
    else
        texture_ = Texture2D::FromImage(picture_);
    if (image) {
        image->texture = texture_;
        image->SetEnabled(true);
    }
    if (Transform* legend = transform().Find("Legend")) legend->gameObject().SetActive(true);
}

CutMissView& MakeCutMissView(World& world, Transform* parent, Vector2 center, Vector2 size) {
    RectTransform& rect = UIKit::MakeRect(world, parent, "Cut Miss View", center, size);
    auto& raw = rect.gameObject().AddComponent<RawImage>();
    raw.raycastTarget = false;
    // Nothing to show until the piece is measured.
    raw.SetEnabled(false);
    auto& view = rect.gameObject().AddComponent<CutMissView>();
    view.image = &raw;
    AddLegend(world, rect, size);
    view.pixelWidth = std::clamp(static_cast<int>(std::lround(size.x)), 1, kMaxPixels);
    view.pixelHeight = std::clamp(static_cast<int>(std::lround(size.y)), 1, kMaxPixels);
    return view;
}

}  // namespace ws
