#include "screens/screen_icons.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/parallel_rows.h"
#include "engine/render/texture.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

constexpr int kIconSize = 128;

Color White(float, float) {
    return Colors::White;
}

// White (or `paint`) where `inside` holds for points in [-1, 1]^2 (y up), 4 x 4 samples a pixel for
// soft edges. The menu draws its icons while its first frame waits, sixteen tests a pixel: the shapes
// are called directly, not through std::function, and the rows are drawn in bands side by side.
template <class Inside, class Paint = decltype(&White)>
std::shared_ptr<Sprite> Draw(const Inside& inside, const Paint& paint = &White) {
    const int n = kIconSize, ss = 4;
    Image img(n, n);
    ForEachRowInParallel(n, n * ss * ss, [&](int y) {
        for (int x = 0; x < n; ++x) {
            int hits = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    float u = (x + (sx + 0.5f) / ss) / n * 2 - 1;
                    float v = (y + (sy + 0.5f) / ss) / n * 2 - 1;
                    hits += inside(u, v) ? 1 : 0;
                }
            if (!hits) continue;
            Color c = paint((x + 0.5f) / n * 2 - 1, (y + 0.5f) / n * 2 - 1);
            c.a = hits / float(ss * ss);
            img.SetPixel(x, y, c);
        }
    });
    return Sprite::FromTexture(Texture2D::FromImage(std::move(img)), 100);
}

bool InRoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) <= r;
}

// The phone's outline: a rounded frame with a screen cut out and a button dot below it.
bool InPhone(float x, float y) {
    bool frame =
        InRoundedBox(x, y, 0, 0, 0.36f, 0.68f, 0.14f) && !InRoundedBox(x, y, 0, 0.06f, 0.25f, 0.48f, 0.04f);
    bool dot = std::hypot(x, y + 0.56f) < 0.06f;
    return frame && !dot;
}

// Two short upright strokes beside the phone, on the side `sign` (-1 left, +1 right).
bool InBuzzMarks(float x, float y, float sign) {
    for (float offset : {0.52f, 0.72f}) {
        float half = offset < 0.6f ? 0.34f : 0.22f;
        if (std::abs(x - sign * offset) < 0.055f && std::abs(y) < half) return true;
    }
    return false;
}

// Five points, one straight up; the inner corners at 0.45 of the tips' radius.
bool InStar(float x, float y) {
    const float pi = 3.14159265f;
    Vector2 corners[10];
    for (int k = 0; k < 10; ++k) {
        float angle = pi / 2 + k * pi / 5, r = (k % 2 ? 0.45f : 1.0f) * 0.96f;
        corners[k] = Vector2(r * std::cos(angle), r * std::sin(angle) - 0.06f);  // optically centred
    }
    bool in = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        const Vector2 a = corners[i], b = corners[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

std::shared_ptr<Sprite> ScreenIcons::padlock() {
    if (!padlock_)
        padlock_ = Draw([](float x, float y) {
            bool body = InRoundedBox(x, y, 0, -0.3f, 0.62f, 0.5f, 0.14f);
            bool keyhole =
                std::hypot(x, y + 0.22f) < 0.12f || (std::abs(x) < 0.05f && y < -0.22f && y > -0.52f);
            // The shackle: a half ring on top with straight legs down into the body.
            float r = std::hypot(x, y - 0.28f);
            bool ring = r > 0.26f && r < 0.42f && y > 0.28f;
            bool legs = std::abs(std::abs(x) - 0.34f) < 0.08f && y <= 0.28f && y > 0.1f;
            return (body && !keyhole) || ring || legs;
        });
    return padlock_;
}

std::shared_ptr<Sprite> ScreenIcons::goldStar() {
    if (!goldStar_)
        goldStar_ = Draw(InStar, [](float, float y) {
            // Deeper gold towards the bottom, as if lit from above.
            return glm::mix(Color(0.96f, 0.60f, 0.08f, 1), Palette::gold, Clamp01(y * 0.5f + 0.5f));
        });
    return goldStar_;
}

std::shared_ptr<Sprite> ScreenIcons::vibrateOn() {
    if (!vibrateOn_)
        vibrateOn_ = Draw(
            [](float x, float y) { return InPhone(x, y) || InBuzzMarks(x, y, -1) || InBuzzMarks(x, y, 1); });
    return vibrateOn_;
}

std::shared_ptr<Sprite> ScreenIcons::vibrateOff() {
    if (!vibrateOff_)
        vibrateOff_ = Draw([](float x, float y) {
            // A stroke from top left to bottom right, with a gap around it so it reads over the phone.
            float d = std::abs(x + y) / std::sqrt(2.0f);
            bool slash = d < 0.07f && std::abs(x) < 0.7f;
            bool gap = d < 0.15f;
            return slash || (InPhone(x, y) && !gap);
        });
    return vibrateOff_;
}

}  // namespace ws
