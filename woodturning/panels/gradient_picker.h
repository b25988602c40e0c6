#pragma once
// The hue ring around the colour field: the angle of the finger from the ring's centre picks a
// hue from a table of one colour per degree, the marker rides the ring there, and the field takes
// the hue into its bright corner.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/ui/pointer_events.h"

namespace ws {

class ColorPicker;
class RectTransform;
class Texture;

class GradientPicker : public Component, public IPointerDownHandler, public IDragHandler {
public:
    ColorPicker* colorPicker = nullptr;
    Color finalColor = Colors::White;
    // The ring's own rect (the one touches land on); this object's when null.
    RectTransform* rectTransform = nullptr;
    // The marker, anchored at the ring's centre; its distance from there is the ring's radius.
    RectTransform* pointerRectTransform = nullptr;
    float radius = 0;
    float texturePixelRadius = 0;
    float pointerAnchorPosY = 0;
    std::shared_ptr<Texture> textureRainbow;
    Vector2 textureRainbowSize{0};
    // One colour per whole degree, counter-clockwise from the right.
    std::vector<Color> wheelColors = HueWheel();

    // The full hue circle at full saturation and value, 360 entries.
    static std::vector<Color> HueWheel();

    // Picks the hue at a point given from the ring's centre.
    void Evaluate(Vector2 localTouchPoint);

    void OnPointerDown(const PointerEventData& e) override { EvaluateScreenPoint(e.position); }
    void OnDrag(const PointerEventData& e) override { EvaluateScreenPoint(e.position); }

protected:
    void Start() override;

private:
    RectTransform& Ring();
    void EvaluateScreenPoint(Vector2 screenPoint);
};

}  // namespace ws
