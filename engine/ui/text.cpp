/*
 * Lays a string out as glyph quads and hands them to the UI mesh. Rebuild does the work: it picks
 * the size, breaks the lines, places each glyph and caches the quads under a key of its inputs, so
 * the drawing calls can repeat it cheaply. Layout runs in pixels of the baked face, which are
 * reference units times the canvas scale, and results are divided by that scale on the way out.
 * mainTexture only reads the font the last rebuild left behind, so Prepare has to run before it.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_mesh_writer.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ws {

namespace {

// The first line counts its full ascent to descent and each further line adds one line height:
// ascent 30, descent -8, line height 40 and 3 lines give 38 + 80 = 118.
float BlockHeight(const Font& f, int lines, float lineHeight) {
    return lines > 0 ? static_cast<float>(f.ascent() - f.descent()) + (lines - 1) * lineHeight : 0.0f;
}

// Column and Row depend on TextAnchor listing three rows of three: MiddleRight is 5, so column 2
// and row 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

float Text::CanvasScale() const {
    // The root canvas's scale only: a press or pop tween scaling the label must not re-bake it.
    const Canvas* root = nullptr;
    // The walk goes on to the top without stopping, so the last canvas found, the outermost, wins.
    for (Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root ? root->scaleFactor() : 1.0f;
}

// Size 40 at scale 1.5 asks for a 60 pixel face; tiny scales still ask for at least 1 pixel.
// Callers check the result for null.
Font* Text::FontAt(int size, float scale) {
    int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    return world().Get<UISystem>().fonts().Get(font, pixels);
}

// Tests one candidate size for best fit. Height and unwrapped widths get half a pixel of slack
// against rounding; the width of a single word gets none.
bool Text::Fits(int size, float scale, const Rect& r) {
    Font* f = FontAt(size, scale);
    if (!f) return false;
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::u32string decoded = DecodeUtf8(text);
    // A size that only fits by breaking a word in two is too big: a long word ("BOUTIQUE") shrinks.
    // No slack here: the line breaker splits a word wider than the line by any fraction.
    if (wrap)
        for (size_t start = 0; start < decoded.size();) {
            size_t end = decoded.find_first_of(U" \n", start);
            if (end == std::u32string::npos) end = decoded.size();
            if (MeasureLine(*f, std::u32string_view(decoded).substr(start, end - start)) > r.width * scale)
                return false;
            // Steps over the separator. Neighbouring separators give an empty word, and a word at
            // the end of the text puts start past the size, which ends the loop.
            start = end + 1;
        }
    // A width of 0 tells BreakLines to split at newlines only.
    auto lines = BreakLines(*f, decoded, wrap ? r.width * scale : 0.0f);
    float lineHeight = f->lineSkip() * lineSpacing;
    if (BlockHeight(*f, static_cast<int>(lines.size()), lineHeight) > r.height * scale + 0.5f) return false;
    if (!wrap)
        for (auto& line : lines)
            if (MeasureLine(*f, line) > r.width * scale + 0.5f) return false;
    return true;
}

float Text::preferredWidth() {
    float scale = CanvasScale();
    Font* f = FontAt(fontSize, scale);
    if (!f) return 0;
    int widest = 0;
    for (auto& line : BreakLines(*f, DecodeUtf8(text), 0)) widest = std::max(widest, MeasureLine(*f, line));
    return widest / scale;
}

// Measures at fontSize even when best fit would draw another size, and wraps to the rect's present
// width, so that width must be settled first.
float Text::preferredHeight() {
    float scale = CanvasScale();
    Font* f = FontAt(fontSize, scale);
    if (!f) return 0;
    float width =
        horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width * scale : 0.0f;
    auto lines = BreakLines(*f, DecodeUtf8(text), width);
    return BlockHeight(*f, static_cast<int>(lines.size()), f->lineSkip() * lineSpacing) / scale;
}

// Rebuilds first, so the answer matches the fields as they are now.
int Text::fontSizeUsed() {
    Rebuild();
    return sizeUsed_;
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return builtFont_ ? builtFont_->texture() : nullptr;
}

void Text::Prepare() {
    Rebuild();
}

void Text::Rebuild() {
    Rect r = rectTransform().rect();
    float scale = CanvasScale();
    // Whatever the layout below reads from this object must be in the key; a new field left out of
    // it would keep showing stale quads.
    Key key{text,
            font,
            fontSize,
            resizeTextMinSize,
            resizeTextMaxSize,
            resizeTextForBestFit,
            alignment,
            horizontalOverflow,
            verticalOverflow,
            lineSpacing,
            scale,
            r.x,
            r.y,
            r.width,
            r.height};
    // built_ covers the first call, when key_ still holds its defaults.
    if (built_ && key == key_) return;
    key_ = key;
    built_ = true;
    quads_.clear();
    // Stays null when the text is empty or the face is missing, which makes mainTexture return
    // null and PopulateMesh draw nothing.
    builtFont_ = nullptr;

    sizeUsed_ = fontSize;
    if (resizeTextForBestFit) {
        // The largest size that fits; the smallest when none does.
        int lo = std::min(resizeTextMinSize, resizeTextMaxSize),
            hi = std::max(resizeTextMinSize, resizeTextMaxSize);
        sizeUsed_ = lo;
        // Binary search, assuming that whatever fits at one size fits at every smaller one. For 10
        // to 40 it tries 25; if that fits it tries 33, and if 33 fails, 29. sizeUsed_ holds the
        // largest success so far.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(mid, scale, r)) {
                sizeUsed_ = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    Font* f = FontAt(sizeUsed_, scale);
    if (!f || text.empty()) return;
    builtFont_ = f;

    Rect px{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<std::u32string> lines = BreakLines(*f, DecodeUtf8(text), wrap ? px.width : 0.0f);
    float lineHeight = f->lineSkip() * lineSpacing;
    // Lines are dropped from the end, and even the first goes if it is too tall. With a 38 pixel
    // line, line height 40 and 100 pixels of room, three lines need 118 and two need 78, so two
    // stay.
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Only lines that fit whole are shown.
        size_t shown = lines.size();
        while (shown > 0 && BlockHeight(*f, static_cast<int>(shown), lineHeight) > px.height + 0.5f) --shown;
        lines.resize(shown);
    }
    float block = BlockHeight(*f, static_cast<int>(lines.size()), lineHeight);
    // The y axis points up, so top is the upper edge of the block. Centred, a block of 60 in a
    // height of 100 starts at 80, leaving 20 above and below.
    float top = Row(alignment) == 0   ? px.y + px.height
                : Row(alignment) == 1 ? px.y + (px.height + block) * 0.5f
                                      : px.y + block;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        float width = static_cast<float>(MeasureLine(*f, line));
        float x = Column(alignment) == 0   ? px.x
                  : Column(alignment) == 1 ? px.x + (px.width - width) * 0.5f
                                           : px.x + px.width - width;
        // Whole pixels of the face, so glyph edges land on texels.
        float pen = std::round(x);
        // Each baseline is rounded from the exact sum, so a fractional line height doesn't build
        // up error from line to line.
        float baseline = std::round(top - f->ascent() - static_cast<float>(i) * lineHeight);
        for (size_t k = 0; k < line.size(); ++k) {
            if (k > 0) pen += static_cast<float>(f->Kerning(line[k - 1], line[k]));
            const Glyph& g = f->Bake(line[k]);
            // A glyph without pixels, such as a space, adds no quad but still moves the pen.
            if (g.width > 0 && g.height > 0) {
                Rect local{(pen + g.offsetX) / scale, (baseline + g.offsetY) / scale, g.width / scale,
                           g.height / scale};
                quads_.push_back({local, Rect{static_cast<float>(g.x), static_cast<float>(g.y),
                                              static_cast<float>(g.width), static_cast<float>(g.height)}});
            }
            pen += static_cast<float>(g.advance);
        }
    }
}

void Text::PopulateMesh(UIMeshWriter& writer) {
    Rebuild();
    if (!builtFont_ || quads_.empty()) return;
    // Quads keep atlas pixels, and the UVs are worked out from the atlas's current size on each
    // call.
    Vector2 atlas = Vector2(builtFont_->atlasSize());
    if (atlas.x <= 0 || atlas.y <= 0) return;
    Color c = drawColor();
    for (const GlyphQuad& q : quads_) {
        Rect uv{q.atlasPx.x / atlas.x, q.atlasPx.y / atlas.y, q.atlasPx.width / atlas.x,
                q.atlasPx.height / atlas.y};
        writer.AddQuad(q.local, uv, c);
    }
}

}  // namespace ws
