#include "app/art/game_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/catalogue/item_icons.h"
#include "engine/render/image_painter.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// Lays `picture` over the painter's image as a square of `side` pixels centred at `centre`,
// turned `turn` radians anticlockwise.
void Overlay(ImagePainter& painter, const Image& picture, Vector2 centre, float side, float turn) {
    const Vector2 u(std::cos(turn), std::sin(turn)), v(-u.y, u.x);
    const float half = 0.5f * side;
    const Path2D square = {centre + (-u - v) * half, centre + (u - v) * half, centre + (u + v) * half,
                           centre + (-u + v) * half};
    painter.Fill(square, [&](Vector2 p) {
        const Vector2 d = (p - centre) / side;
        return picture.Sample({glm::dot(d, u) + 0.5f, glm::dot(d, v) + 0.5f});
    });
}

}  // namespace

Image MakeGameIcon(int size) {
    size = std::max(size, 16);
    const float s = static_cast<float>(size);
    // The ground: the loading bar's orange, paler at the top and deeper at the bottom.
    const Color top = glm::mix(Palette::orange, Palette::cream, 0.3f), bottom = Lit(Palette::orange, 0.88f);
    Image icon(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) icon.SetPixel(x, y, glm::mix(bottom, top, (y + 0.5f) / s));
    ImagePainter painter(icon);

    // The pine log and the big round chisel a new player starts with, as the catalogue has them;
    // the chisel in the blue of its small brother, which stands out on the orange.
    WoodGrain pine;
    pine.light = Color(0.914f, 0.812f, 0.624f, 1);
    pine.dark = Color(0.784f, 0.580f, 0.353f, 1);
    pine.ringSpacing = 0.09f;
    pine.ringSharpness = 0.35f;
    pine.figure = 0.35f;
    pine.pores = 0.02f;
    pine.noise = 0.06f;
    pine.seed = 11;
    const std::vector<std::vector<Vector2>> roundChisel = {
        {{-0.35f, -1.5f}, {0.35f, -1.5f}, {0.35f, 0}, {0.247f, 0.247f}, {0, 0.35f}, {-0.247f, 0.247f}, {-0.35f, 0}}};
    const ToolPaint chiselPaint{Color(0.365f, 0.478f, 0.549f, 1), Color(0.753f, 0.765f, 0.784f, 1)};

    // The item icons are drawn at the size they are laid at, so nothing is scaled twice.
    const float logSide = 0.86f * s, chiselSide = 0.64f * s;
    Overlay(painter, MakeLogIcon(pine, static_cast<int>(std::ceil(logSide))), {0.52f * s, 0.51f * s}, logSide, 0);
    // The chisel leans on the log, its butt on the floor, where its own shadow falls.
    const float lean = -0.7f;
    const Vector2 butt(0.28f * s, 0.25f * s), along(-std::sin(lean), std::cos(lean));
    Overlay(painter, MakeChiselIcon(roundChisel, chiselPaint, static_cast<int>(std::ceil(chiselSide))),
            butt + along * (0.38f * chiselSide), chiselSide, lean);
    return icon;
}

}  // namespace ws
