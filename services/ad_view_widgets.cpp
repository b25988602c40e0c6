/*
 * Builds the plain pieces of ad screens: a root canvas, flat boxes on it and text inside a box.
 * MakeAdButton combines the others, making a box, placing it, adding a Button and laying a caption
 * over it. The helpers keep no state and return references, so a caller can go on adjusting what
 * it got.
 */
#include "services/ad_view_widgets.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"

namespace ws::ad_ui {

Canvas& MakeRootCanvas(World& world, const std::string& name, int order) {
    GameObject& go = CreateUIObject(world, name, nullptr);
    RectTransform::Of(go).Stretch();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.sortingOrder = order;
    canvas.scaleMode = CanvasScaleMode::Expand;  // the close button stays on any screen
    world.DontDestroyOnLoad(go);
    return canvas;
}

UIImage& MakeBox(World& world, Transform* parent, const std::string& name, Color color) {
    RectTransform& rt = RectTransform::Of(CreateUIObject(world, name, parent));
    UIImage& image = rt.gameObject().AddComponent<UIImage>();
    image.color = color;
    return image;
}

RectTransform& Place(UIImage& image, Vector2 center, Vector2 size) {
    // Expects an image that already has a RectTransform, as those from MakeBox do; the pointer is
    // followed without a check.
    RectTransform& rt = *image.GetComponent<RectTransform>();
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return rt;
}

Text& MakeText(World& world, Transform* parent, const std::string& text, int size, Color color) {
    RectTransform& rt = RectTransform::Of(CreateUIObject(world, "Label", parent));
    rt.Stretch();
    Text& label = rt.gameObject().AddComponent<Text>();
    label.text = text;
    label.font = "DejaVuSans-Bold";
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    // The label covers the whole button face, so it must not take the press.
    label.raycastTarget = false;
    label.resizeTextForBestFit = true;
    label.resizeTextMaxSize = size;
    // Size 56 may shrink to 18, and size 24 to 10, the floor, instead of 8.
    label.resizeTextMinSize = std::max(10, size / 3);
    return label;
}

Button& MakeAdButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                     Color color, const std::string& caption) {
    UIImage& face = MakeBox(world, parent, name, color);
    Place(face, center, size);
    Button& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    MakeText(world, &face.transform(), caption, 56, Colors::White);
    return button;
}

}  // namespace ws::ad_ui
