/*
 * Draws a gradient as a strip of coloured quads, or falls back to the plain image when one colour
 * is enough. SetGradient and SetSingleColor choose the mode through `gradientSingleColor`, and
 * PopulateMesh reads it when the mesh is built.
 */
#include "core/catalogue/button_gradient.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh_writer.h"

namespace ws {

namespace {

// The colour key supplies no alpha here, so it is sampled from the gradient at the key's time.
Color KeyColor(const Gradient& grad, const GradientColorKey& key) {
    return Color(key.color, grad.Evaluate(key.time).a);
}

}  // namespace

bool ButtonGradient::IsSingleColor(const Gradient& grad) {
    const auto& keys = grad.colorKeys();
    // Only a two-key gradient can count as one colour; one key, or three equal keys, still takes
    // the strip path.
    if (keys.size() != 2) return false;
    Color d = KeyColor(grad, keys[0]) - KeyColor(grad, keys[1]);
    return glm::dot(d, d) < 1e-10f;
}

void ButtonGradient::SetGradient(const Gradient& grad) {
    gradient = grad;
    gradientSingleColor = IsSingleColor(grad);
    if (gradientSingleColor) color = KeyColor(grad, grad.colorKeys().front());
}

void ButtonGradient::SetSingleColor(Color c) {
    gradientSingleColor = true;
    color = c;
}

void ButtonGradient::PopulateMesh(UIMeshWriter& writer) {
    const auto& keys = gradient.colorKeys();
    if (gradientSingleColor || keys.empty()) {
        UIImage::PopulateMesh(writer);
        return;
    }
    Rect r = rectTransform().rect();
    if (r.width <= 0 || r.height <= 0) return;
    // A pair of vertices (bottom, top) at each key; keys that stop short of an end hold their
    // colour out to it, as the gradient itself does.
    struct Stop {
        float t;
        Color c;
    };
    std::vector<Stop> stops;
    // Keys at 0.25 and 0.75 become stops at 0, 0.25, 0.75 and 1: eight vertices and three quads.
    if (keys.front().time > 0) stops.push_back({0, KeyColor(gradient, keys.front())});
    for (const GradientColorKey& key : keys) stops.push_back({Clamp01(key.time), KeyColor(gradient, key)});
    if (keys.back().time < 1) stops.push_back({1, KeyColor(gradient, keys.back())});
    uint32_t previousBottom = 0, previousTop = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        float x = r.x + stops[i].t * r.width;
        Color c = stops[i].c * stateTint;
        uint32_t bottom = writer.AddVertex(Vector2(x, r.y), Vector2(stops[i].t, 0), c);
        uint32_t top = writer.AddVertex(Vector2(x, r.y + r.height), Vector2(stops[i].t, 1), c);
        // The first stop has no left neighbour to join.
        if (i > 0) {
            writer.AddTriangle(previousBottom, previousTop, top);
            writer.AddTriangle(top, bottom, previousBottom);
        }
        previousBottom = bottom;
        previousTop = top;
    }
}

}  // namespace ws
