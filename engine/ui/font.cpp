/*
 * Opens font faces, caches glyph metrics and packs glyph bitmaps into one growing texture per
 * font. FontLibrary owns the fonts it hands out and remembers names that failed. Measuring stops
 * at Entry and Kerning, while Bake takes the glyph from Entry, renders it, trims it to its ink,
 * gets a spot from Reserve and copies the coverage in. Glyph rects are in pixels and survive atlas
 * growth, but coordinates divided by atlasSize() go stale, so bake every glyph needed before
 * computing them.
 */
#include "engine/ui/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"

namespace ws {

namespace {

constexpr int kAtlasMaxHeight = 4096;
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding in a neighbour

bool EnsureTTF() {
    if (TTF_WasInit()) return true;
    // Only the log line is limited to once; each call still tries TTF_Init again.
    static bool reported = false;
    if (TTF_Init() == 0) return true;
    if (!reported) Log::Error(std::string("SDL_ttf couldn't start: ") + TTF_GetError());
    reported = true;
    return false;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize, std::string& error) {
    if (!EnsureTTF()) {
        error = "SDL_ttf is not available";
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(path.c_str(), std::max(1, pixelSize));
    if (!face) {
        error = TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font());
    f->face_ = face;
    f->pixelSize_ = std::max(1, pixelSize);
    f->ascent_ = TTF_FontAscent(face);
    f->descent_ = TTF_FontDescent(face);
    f->lineSkip_ = TTF_FontLineSkip(face);
    return f;
}

Font::~Font() {
    // After TTF_Quit a face can no longer be closed, so a font that outlives SDL_ttf skips the
    // call.
    if (face_ && TTF_WasInit()) TTF_CloseFont(face_);
}

// Asks SDL_ttf for metrics only the first time a codepoint is seen. A failed lookup is cached too,
// with advance 0. The returned reference survives later insertions, because unordered_map does not
// move its elements.
Glyph& Font::Entry(char32_t codepoint) {
    auto [it, added] = glyphs_.try_emplace(codepoint);
    if (added) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face_, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
            it->second.advance = advance;
    }
    return it->second;
}

int Font::Advance(char32_t codepoint) {
    return Entry(codepoint).advance;
}

int Font::Kerning(char32_t previous, char32_t codepoint) {
    return TTF_GetFontKerningSizeGlyphs32(face_, previous, codepoint);
}

// Zero until a glyph has reserved space, so check before dividing by it.
Vector2Int Font::atlasSize() const {
    return texture_ ? Vector2Int(texture_->image().width, texture_->image().height) : Vector2Int(0);
}

// Packs in rows: the pen moves right, and a new row starts above the tallest glyph of the last. In
// a 256-wide atlas, a 20-pixel glyph at penX_ 236 needs 236 + 20 + 1 = 257, so it wraps to x = 1.
bool Font::Reserve(int w, int h, int& x, int& y) {
    if (!texture_) {
        // Wide enough for a few dozen glyphs per row; rows are added by doubling the height.
        int width = 256;
        while (width < pixelSize_ * 16 && width < 2048) width *= 2;
        // At 40 px the width doubles from 256 to 1024, the first step not below 640, and the
        // height starts at 80.
        texture_ = Texture2D::FromImage(Image(width, std::max(64, pixelSize_ * 2), Colors::Clear));
        // Glyphs are baked at the size they are drawn, and packed side by side: a smaller mip-map
        // level would only blend neighbours into each other.
        texture_->filterMode = FilterMode::Bilinear;
    }
    const Image& atlas = texture_->image();
    if (w + 2 * kPadding > atlas.width) return false;
    if (penX_ + w + kPadding > atlas.width) {
        penX_ = kPadding;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + h + kPadding > atlas.height) {
        int height = atlas.height;
        while (penY_ + h + kPadding > height) height *= 2;
        // A start height of 80 can reach 2560 at most, since the next doubling, 5120, passes the
        // limit. Refusing here leaves the texture as it was.
        if (height > kAtlasMaxHeight) return false;
        // Growing only adds rows on top, so every glyph keeps its pixel rect.
        Image bigger(atlas.width, height, Colors::Clear);
        // The width is unchanged, so the old pixels are exactly the first rows of the new image.
        // `atlas` refers to the texture's own image, so the copy has to come before SetImage
        // replaces it.
        std::memcpy(bigger.pixels.data(), atlas.pixels.data(), atlas.pixels.size());
        texture_->SetImage(std::move(bigger));
    }
    x = penX_;
    y = penY_;
    penX_ += w + kPadding;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

const Glyph& Font::Bake(char32_t codepoint) {
    Glyph& g = Entry(codepoint);
    if (g.baked) return g;
    // Set before rendering, so a blank or failed glyph is not rendered again on later calls.
    g.baked = true;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face_, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;  // no outline (a space): advance only
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return g;
    auto alphaAt = [s](int x, int y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        // ARGB8888 is a packed 32-bit format, so alpha is the top byte on either byte order.
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The surface is a whole line tall with its top on the ascent; keep only the inked box.
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // With no ink, right is still -1 and left still the surface width, so the glyph takes no atlas
    // space.
    if (right >= left) {
        int w = right - left + 1, h = bottom - top + 1;
        int ax = 0, ay = 0;
        if (Reserve(w, h, ax, ay)) {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            TTF_GlyphMetrics32(face_, codepoint, &minx, &maxx, &miny, &maxy, &advance);
            // SDL_ttf starts the surface at the pen, or at the ink when it reaches left of it.
            g.offsetX = left + std::min(0, minx);
            // With ascent 30, ink ending at row 35 gives 30 - 36 = -6: the glyph hangs six pixels
            // below the baseline.
            g.offsetY = ascent_ - (bottom + 1);
            g.x = ax;
            g.y = ay;
            g.width = w;
            g.height = h;
            // Fetched after Reserve, which may have replaced the image with a taller one.
            Image& atlas = texture_->EditImage();
            for (int row = 0; row < h; ++row) {
                // Surfaces run top row first, the atlas bottom row first.
                uint8_t* dst = atlas.Row(ay + h - 1 - row) + ax * 4;
                for (int col = 0; col < w; ++col, dst += 4) {
                    dst[0] = dst[1] = dst[2] = 255;
                    dst[3] = alphaAt(left + col, top + row);
                }
            }
            texture_->Apply();
        } else if (!atlasFull_) {
            // Limits the warning to one per font; later glyphs still try Reserve.
            atlasFull_ = true;
            Log::Warning("Font atlas at " + std::to_string(pixelSize_) +
                         " px is full; further glyphs are blank");
        }
    }
    SDL_FreeSurface(s);
    return g;
}

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

std::string FontLibrary::PathOf(const std::string& name) const {
    if (name.find('/') != std::string::npos) return name;
    std::string dir = fontDirectory;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + name + ".ttf";
}

Font* FontLibrary::Get(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    // Failure is remembered by name alone, so one failed size also blocks other sizes not yet
    // open, even if fontDirectory changes later.
    if (failed_.count(name)) return nullptr;
    std::string path = PathOf(name);
    std::string error;
    std::unique_ptr<Font> font = Font::Open(path, pixelSize, error);
    if (!font) {
        failed_.insert(name);
        Log::Error("Font '" + name + "' couldn't be loaded from " + path + ": " + error);
        return nullptr;
    }
    Font* raw = font.get();
    fonts_[key] = std::move(font);
    return raw;
}

}  // namespace ws
