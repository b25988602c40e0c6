/*
 * Turns a touch on the ring into a hue. The screen point is made relative to the ring's centre,
 * its angle places the marker and blends two neighbouring table entries, and the result goes to
 * the colour field. Start must run first, since it takes the radius from the marker's initial
 * position.
 */
#include "woodturning/panels/gradient_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/math/color_hsv.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "woodturning/panels/color_picker.h"

namespace ws {

std::vector<Color> GradientPicker::HueWheel() {
    std::vector<Color> wheel(360);
    for (int degree = 0; degree < 360; ++degree) wheel[degree] = HsvToRgb(degree / 360.0f, 1, 1);
    return wheel;
}

RectTransform& GradientPicker::Ring() {
    return rectTransform ? *rectTransform : RectTransform::Of(gameObject());
}

void GradientPicker::Start() {
    if (!pointerRectTransform) return;
    Vector2 pointer = pointerRectTransform->anchoredPosition;
    radius = glm::length(pointer);
    pointerAnchorPosY = pointer.y;
    if (auto* ring = gameObject().GetComponent<UIImage>(); ring && ring->sprite) {
        textureRainbow = ring->sprite->texture;
        textureRainbowSize = ring->sprite->size;
    }
    float ringHalfWidth = Ring().rect().width * 0.5f;
    if (ringHalfWidth > 0) texturePixelRadius = textureRainbowSize.x * (pointer.x / ringHalfWidth) * 0.5f;
    // Runs one pick at the marker's starting place, so the field's hue agrees with the ring before
    // any touch.
    Evaluate(pointer);
}

void GradientPicker::EvaluateScreenPoint(Vector2 screenPoint) {
    Vector2 local;
    if (!Ring().ScreenPointToLocalPointInRectangle(screenPoint, local)) return;
    Evaluate(local - Ring().rect().center());
}

void GradientPicker::Evaluate(Vector2 localTouchPoint) {
    float length = glm::length(localTouchPoint);
    // A touch at the very centre has no direction; the zero vector avoids dividing by zero.
    Vector2 d = length <= 0.00001f ? Vector2(0) : localTouchPoint / length;
    float angle = glm::degrees(std::atan2(d.y, d.x));
    if (pointerRectTransform) {
        pointerRectTransform->anchoredPosition = d * radius;
        pointerRectTransform->transform().SetLocalEulerAngles(Vector3(0, 0, angle));
    }
    if (wheelColors.empty()) return;
    while (angle < 0) angle += 360;
    const int n = static_cast<int>(wheelColors.size());
    int i = static_cast<int>(angle);
    float f = std::clamp(angle - i, 0.0f, 1.0f);
    // The modulo closes the circle: 359.5 degrees blends entries 359 and 0 half and half.
    Color a = wheelColors[i % n], b = wheelColors[(i + 1) % n];
    finalColor = a + (b - a) * f;
    if (colorPicker) colorPicker->UpdateColor(finalColor, true);
}

}  // namespace ws
