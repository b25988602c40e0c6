/*
 * Draws the interface's basic pictures in code and builds the widgets that use them. Each
 * UIKitSprites getter draws its picture pixel by pixel on the first call, keeps it, and hands out
 * the same shared sprite afterwards. The Make functions create an object under a parent, add
 * components and return the one the caller is likely to adjust. Larger widgets are put together
 * from smaller ones, and the localised labels and buttons are plain ones made with an empty text
 * and then given their key.
 */
#include "screens/ui_kit.h"

#include <algorithm>
#include <cmath>

#include "core/audio/button_effect.h"
#include "core/locale/text_localize.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/avoid_banner.h"
#include "screens/avoid_safe_area.h"

namespace ws {

namespace {

constexpr int kSliceSize = 128;  // pixels of the sliced pictures; the corner is kCorner of them

// Distance from a point to a rounded box of half extents `half` and corner `r` (negative inside).
float RoundedBoxDistance(float x, float y, float half, float r) {
    // qx and qy tell how far the point lies past the inner square whose corners are the centres of
    // the rounding circles. With half = 10 and r = 2, the point (12, 0) gives qx = 4 and qy = -8,
    // so the distance is 4 + 0 - 2 = 2; the centre gives 0 - 8 - 2 = -10.
    float qx = std::abs(x) - (half - r), qy = std::abs(y) - (half - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

std::shared_ptr<Sprite> MakeSprite(Image img) {
    return Sprite::FromTexture(Texture2D::FromImage(std::move(img)), 100);
}

// A rounded square whose colour runs from `top` to `bottom`, white-based so images tint it.
Image RoundedSquare(Color top, Color bottom) {
    const int n = kSliceSize;
    const float half = n * 0.5f, r = UIKitSprites::kCorner;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The 0.5 samples each pixel at its centre. Taking 1 off both the half size and the
            // corner draws the outline one pixel in, leaving room for its soft edge, while the
            // corner circles keep their centres.
            float d = RoundedBoxDistance(x + 0.5f - half, y + 0.5f - half, half - 1, r - 1);
            // Turns the distance into an edge one pixel wide: -0.5 or less is opaque, 0 is half
            // covered, and 0.5 or more is skipped.
            float alpha = Clamp01(0.5f - d);
            if (alpha <= 0) continue;
            float t = static_cast<float>(y) / (n - 1);  // row 0 is the bottom
            Color c = glm::mix(bottom, top, t);
            // Set after the mix, because the mix also blends the alphas of the two colours.
            c.a = alpha;
            img.SetPixel(x, y, c);
        }
    return img;
}

bool InsideStar(float x, float y) {
    // Five points, outer radius 1, inner 0.45, one point straight up.
    const float pi = 3.14159265f;
    float angle = std::atan2(y, x) - pi / 2;
    float sector = 2 * pi / 5;
    // fmod keeps the sign of its first argument, so the sector is added and the remainder taken
    // again to bring negative angles into range: -30 degrees becomes 42 before the half sector
    // comes off.
    float a = std::fmod(std::fmod(angle, sector) + sector, sector) - sector / 2;
    float rOuter = 1.0f, rInner = 0.45f;
    // The star's edge between an outer tip (a = 0) and an inner notch (|a| = sector / 2).
    Vector2 tip(rOuter, 0), notch(rInner * std::cos(sector / 2), rInner * std::sin(sector / 2));
    float r = std::hypot(x, y);
    // Using |a| mirrors the point, so the single edge from tip to notch serves both halves of a
    // sector.
    Vector2 p(r * std::cos(std::abs(a)), r * std::sin(std::abs(a)));
    Vector2 edge = notch - tip, rel = p - tip;
    // The cross product is zero or more on the centre's side of the edge. For the centre itself it
    // is 0.45 * sin(36 degrees), about 0.26.
    return edge.x * rel.y - edge.y * rel.x >= 0;
}

}  // namespace

std::shared_ptr<Sprite> UIKitSprites::panel() {
    if (!panel_) panel_ = MakeSprite(RoundedSquare(Colors::White, Colors::White));
    return panel_;
}

std::shared_ptr<Sprite> UIKitSprites::buttonFace() {
    // The lower edge is 0.8 grey, so whatever colour tints the face comes out a fifth darker at
    // the bottom.
    if (!buttonFace_) buttonFace_ = MakeSprite(RoundedSquare(Colors::White, Color(0.8f, 0.8f, 0.8f, 1)));
    return buttonFace_;
}

std::shared_ptr<Sprite> UIKitSprites::backdrop() {
    if (!backdrop_) {
        const int h = 128;
        // The colour changes only with height, so four columns hold the whole gradient and can be
        // stretched sideways.
        Image img(4, h);
        Color top(1.0f, 0.96f, 0.88f, 1), bottom(0.93f, 0.80f, 0.62f, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 4; ++x) img.SetPixel(x, y, glm::mix(bottom, top, y / float(h - 1)));
        backdrop_ = MakeSprite(std::move(img));
    }
    return backdrop_;
}

std::shared_ptr<Sprite> UIKitSprites::circle() {
    if (!circle_) {
        const int n = 128;
        Image img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The radius is 63 in a picture 128 wide, which keeps the soft edge clear of the
                // border.
                float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) - (n / 2.0f - 1);
                float alpha = Clamp01(0.5f - d);
                if (alpha > 0) img.SetPixel(x, y, Color(1, 1, 1, alpha));
            }
        circle_ = MakeSprite(std::move(img));
    }
    return circle_;
}

std::shared_ptr<Sprite> UIKitSprites::glow() {
    if (!glow_) {
        const int n = kSliceSize;
        const float half = n * 0.5f, fade = kGlowFade - 4;  // fully lit a little inside the border
        Image img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The core ends `fade` pixels short of the picture's edge, so the light runs out
                // just there. Inside the core the distance is zero or negative and clamps to full
                // light.
                float d = RoundedBoxDistance(x + 0.5f - half, y + 0.5f - half, half - fade, 0);
                float t = 1 - Clamp01(d / fade);
                // A smoothstep curve, which levels off at both ends so neither the core nor the
                // outer edge shows a line: t = 0.25 gives about 0.16 and t = 0.5 stays 0.5.
                if (t > 0) img.SetPixel(x, y, Color(1, 1, 1, t * t * (3 - 2 * t)));
            }
        glow_ = MakeSprite(std::move(img));
    }
    return glow_;
}

std::shared_ptr<Sprite> UIKitSprites::star() {
    if (!star_) {
        const int n = 128, ss = 4;
        Image img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Counts how many of 16 points spread over the pixel fall inside the star, which
                // softens its edges: 4 hits give an alpha of 0.25.
                int hits = 0;
                for (int sy = 0; sy < ss; ++sy)
                    for (int sx = 0; sx < ss; ++sx) {
                        float u = ((x + (sx + 0.5f) / ss) / n) * 2 - 1;
                        float v = ((y + (sy + 0.5f) / ss) / n) * 2 - 1.08f;  // optically centred
                        // Enlarging the coordinates shrinks the star: its outer radius becomes 1 /
                        // 1.04, about 0.96 of half the picture.
                        hits += InsideStar(u * 1.04f, v * 1.04f) ? 1 : 0;
                    }
                if (hits) img.SetPixel(x, y, Color(1, 1, 1, hits / float(ss * ss)));
            }
        star_ = MakeSprite(std::move(img));
    }
    return star_;
}

std::shared_ptr<Sprite> UIKitSprites::coin() {
    if (!coin_) {
        const int n = 128;
        Image img(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::hypot(dx, dy);
                // d is in units of the radius, and n * 0.5 turns what is left into pixels, so the
                // edge fades over the last pixel: 1 - d = 1/128 gives an alpha of 0.5.
                float alpha = Clamp01((1 - d) * n * 0.5f);
                if (alpha <= 0) continue;
                // The outer ring, past 0.78 of the radius, is darker and reads as a raised rim.
                float rim = d > 0.78f ? 0.82f : 1.0f;
                // Brightest at the upper left and darkest at the lower right, from about 0.965
                // down to 0.795 on the disc. Blue is left out of the shine below.
                float shine = 0.88f + 0.12f * (dy - dx) * 0.5f;
                img.SetPixel(x, y, Color(1.0f * rim * shine, 0.8f * rim * shine, 0.22f * rim, alpha));
            }
        coin_ = MakeSprite(std::move(img));
    }
    return coin_;
}

namespace UIKit {

Canvas& MakeCanvas(World& world, Transform* parent, const std::string& name, int sortingOrder) {
    GameObject& go = CreateUIObject(world, name, parent);
    RectTransform::Of(go).Stretch();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Tall phones keep the layout's width and gain height; squarer screens (tablets) keep its
    // height and gain width: either way the whole 1080 x 1920 layout stays on screen.
    canvas.scaleMode = CanvasScaleMode::Expand;
    return canvas;
}

// The row is a point without size in the middle of the top edge, so children are placed from its
// centre. The offset is negated because y grows upwards.
RectTransform& MakeTopRow(World& world, Transform* canvasRoot, const std::string& name, float fromTop) {
    RectTransform& row = RectTransform::Of(CreateUIObject(world, name, canvasRoot));
    row.anchorMin = row.anchorMax = Vector2(0.5f, 1);
    row.pivot = Vector2(0.5f, 0.5f);
    row.anchoredPosition = Vector2(0, -fromTop);
    row.sizeDelta = Vector2(0);
    AvoidSafeArea& avoid = row.gameObject().AddComponent<AvoidSafeArea>();
    avoid.updateSize = false;
    avoid.updatePosition = true;
    return row;
}

// The same kind of point hung from the bottom edge, where a positive offset already goes up.
RectTransform& MakeBottomRow(World& world, Transform* canvasRoot, const std::string& name, float fromBottom) {
    RectTransform& row = RectTransform::Of(CreateUIObject(world, name, canvasRoot));
    row.anchorMin = row.anchorMax = Vector2(0.5f, 0);
    row.pivot = Vector2(0.5f, 0.5f);
    row.anchoredPosition = Vector2(0, fromBottom);
    row.sizeDelta = Vector2(0);
    AvoidSafeArea& avoid = row.gameObject().AddComponent<AvoidSafeArea>();
    avoid.updateSize = false;
    avoid.updatePosition = true;
    avoid.fromBottom = true;
    row.gameObject().AddComponent<AvoidBanner>();
    return row;
}

// The position counts from the anchor the new object starts with. A caller that needs another
// anchor changes it afterwards, as MakeItemButtonRow does for its content.
RectTransform& MakeRect(World& world, Transform* parent, const std::string& name, Vector2 center,
                        Vector2 size) {
    RectTransform& rt = RectTransform::Of(CreateUIObject(world, name, parent));
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return rt;
}

RectTransform& MakeStretched(World& world, Transform* parent, const std::string& name) {
    RectTransform& rt = RectTransform::Of(CreateUIObject(world, name, parent));
    rt.Stretch();
    return rt;
}

UIImage& MakePanel(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                   Color color) {
    auto& sprites = world.Get<UIKitSprites>();
    RectTransform& rt = MakeRect(world, parent, name, center, size);
    const Vector4 border(UIKitSprites::kCorner);

    RectTransform& shadowRect = MakeStretched(world, &rt.transform(), "Shadow");
    // Set 14 units lower than the face, so it shows along the panel's lower edge.
    shadowRect.anchoredPosition = Vector2(0, -14);
    auto& shadow = shadowRect.gameObject().AddComponent<UIImage>();
    shadow.sprite = sprites.panel();
    shadow.type = ImageType::Sliced;
    shadow.sliceBorder = border;
    shadow.color = Palette::shadow;
    shadow.raycastTarget = false;

    RectTransform& faceRect = MakeStretched(world, &rt.transform(), "Face");
    auto& face = faceRect.gameObject().AddComponent<UIImage>();
    face.sprite = sprites.panel();
    face.type = ImageType::Sliced;
    face.sliceBorder = border;
    face.color = color;
    // The panel swallows touches so nothing behind it is tapped by accident.
    face.raycastTarget = true;
    // The face is a child of the rect called `name`, beside the shadow. To move or resize the
    // whole panel, change the parent's rect; changing the face's own would leave the shadow
    // behind.
    return face;
}

UIImage& MakeDimmer(World& world, Transform* parent, Color color) {
    RectTransform& rt = MakeStretched(world, parent, "Dimmer");
    auto& image = rt.gameObject().AddComponent<UIImage>();
    image.color = color;
    // Covers the whole parent and takes its touches, so what lies beneath cannot be tapped while
    // it shows.
    image.raycastTarget = true;
    return image;
}

UIImage& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color, bool sliced) {
    auto& image = rect.gameObject().AddComponent<UIImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Pictures added here are decoration and let touches through; a caller that wants them caught
    // turns this on.
    image.raycastTarget = false;
    if (sliced) {
        image.type = ImageType::Sliced;
        // The border is the corner RoundedSquare draws with, so slicing suits the panel and button
        // face pictures.
        image.sliceBorder = Vector4(UIKitSprites::kCorner);
    }
    return image;
}

Text& MakeLabel(World& world, Transform* parent, const std::string& text, int fontSize, Color color,
                bool bold, TextAnchor alignment) {
    RectTransform& rt = MakeStretched(world, parent, "Label");
    Text& label = rt.gameObject().AddComponent<Text>();
    label.text = text;
    label.font = bold ? "DejaVuSans-Bold" : "DejaVuSans";
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;
    // Text may shrink to fit its rect but does not grow past the size asked for: 60 can go down to
    // 20, while 24 stops at 10 rather than 8.
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = fontSize;
    label.resizeTextMinSize = std::max(10, fontSize / 3);
    return label;
}

Text& MakeLabel(World& world, Transform* parent, TextKey key, int fontSize, Color color, bool bold,
                TextAnchor alignment) {
    Text& label = MakeLabel(world, parent, std::string(), fontSize, color, bold, alignment);
    Localize(label, key);
    return label;
}

Button& MakeButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                   Color color, TextKey caption, int fontSize) {
    Button& button = MakeButton(world, parent, name, center, size, color, std::string(), fontSize);
    // The plain version returns only the button, so its label has to be looked up again.
    if (Text* label = ButtonCaption(button)) Localize(*label, caption);
    return button;
}

Button& MakeButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                   Color color, const std::string& caption, int fontSize) {
    auto& sprites = world.Get<UIKitSprites>();
    RectTransform& rt = MakeRect(world, parent, name, center, size);
    GameObject& go = rt.gameObject();
    auto& face = go.AddComponent<UIImage>();
    face.sprite = sprites.buttonFace();
    face.type = ImageType::Sliced;
    face.sliceBorder = Vector4(UIKitSprites::kCorner);
    face.color = color;
    auto& button = go.AddComponent<Button>();
    button.targetGraphic = &face;
    button.pressedScale = 0.94f;
    go.AddComponent<ButtonEffect>();  // every button of the game clicks
    Text& label = MakeLabel(world, &rt.transform(), caption, fontSize, Colors::White);
    // FindCaption searches for this very name. Under another one ButtonCaption would return null,
    // and the localised buttons would be left with an empty text.
    label.gameObject().SetName("Caption");
    return button;
}

// Returns the same button, so the call can wrap MakeButton in one expression, as MakeStepPanel
// does.
Button& GuardAgainstDoubleTaps(Button& button) {
    button.tapGuardSeconds = kStepButtonGuardSeconds;
    return button;
}

namespace {
// Checks all direct children before going deeper, so a button's own caption wins over one in a
// nested widget. A child named "Caption" without a Text is passed over, though its children are
// still searched. Null means there is none at any depth.
Text* FindCaption(const Transform& under) {
    for (Transform* child : under.children())
        if (child->gameObject().name() == "Caption")
            if (Text* text = child->gameObject().GetComponent<Text>()) return text;
    for (Transform* child : under.children())
        if (Text* text = FindCaption(*child)) return text;
    return nullptr;
}
}  // namespace

Text* ButtonCaption(Button& button) {
    return FindCaption(button.transform());
}

}  // namespace UIKit
}  // namespace ws
