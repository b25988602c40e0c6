/*
 * Builds the paint strip and turns its button clicks into the view's callbacks. The builder
 * creates the canvas, adds the view, fills in its button pointers, marks the first swatch and
 * leaves the canvas inactive. On a click the view restyles the swatches first and then reports the
 * colour; an unset callback is skipped.
 */
#include "painting/color_paint_ui_view.h"

#include <string>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

constexpr float kSwatchesFromBottom = 130;
constexpr float kButtonsFromBottom = 300;
// With a pitch of 128 and rims of 104 + 14 = 118, neighbouring rims stand 10 apart.
constexpr float kSwatchSize = 104;
constexpr float kSwatchPitch = 128;
constexpr float kSelectedScale = 1.18f;

}  // namespace

void ColorPaintUIView::Awake() {
    // Only buttons already listed when this runs get a handler; one added to the list later needs
    // its own.
    for (Button* button : colorButtons) {
        if (!button) continue;
        button->onClick.Add([this, button] {
            // The colour is read from the button's graphic at the click, so recolouring a swatch
            // is enough to change its paint. A graphic that isn't a UIImage gives white.
            const auto* image = dynamic_cast<const UIImage*>(button->targetGraphic);
            MarkSelected(button);
            if (OnSelectColor) OnSelectColor(image ? image->color : Colors::White);
        });
    }
    if (clearButton) clearButton->onClick.Add([this] { Clear(); });
    if (nextButton) nextButton->onClick.Add([this] { Next(); });
}

void ColorPaintUIView::Clear() {
    if (OnClear) OnClear();
}

void ColorPaintUIView::Next() {
    if (OnNext) OnNext();
}

// Changes scale only and does not call OnSelectColor, so whoever calls it directly must hand the
// paint to the brush as well. Every listed button is rescaled, which shrinks the previous choice
// without remembering it; a null argument marks none.
void ColorPaintUIView::MarkSelected(const Button* selected) {
    for (Button* button : colorButtons)
        if (button) button->transform().SetLocalScale(Vector3(button == selected ? kSelectedScale : 1.0f));
}

const std::vector<Color>& DefaultPaintColors() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<Color> colors{
        {0.91f, 0.30f, 0.33f, 1},  // poppy
        {0.98f, 0.60f, 0.20f, 1},  // orange
        {0.99f, 0.83f, 0.25f, 1},  // sunflower
        {0.45f, 0.75f, 0.32f, 1},  // leaf
        {0.22f, 0.62f, 0.60f, 1},  // teal
        {0.27f, 0.50f, 0.88f, 1},  // sky
        {0.56f, 0.38f, 0.80f, 1},  // violet
        {0.96f, 0.55f, 0.72f, 1},  // pink
    };
    return colors;
}

ColorPaintUIView& MakeColorPaintUIView(World& world, Transform* parent, int sortingOrder,
                                       const std::vector<Color>& colors) {
    Canvas& canvas = UIKit::MakeCanvas(world, parent, "Color Paint UI", sortingOrder);
    Transform* root = &canvas.transform();
    auto& view = canvas.gameObject().AddComponent<ColorPaintUIView>();
    auto& sprites = world.Get<UIKitSprites>();

    Transform* swatches = &UIKit::MakeBottomRow(world, root, "Swatches", kSwatchesFromBottom).transform();
    // Centres the row on x = 0. Eight colours give -128 * 7 / 2 = -448 for the first and 448 for
    // the last; with no colours the value goes unused.
    const float first = -kSwatchPitch * static_cast<float>(colors.size() - 1) / 2;
    for (size_t i = 0; i < colors.size(); ++i) {
        const Vector2 at(first + kSwatchPitch * static_cast<float>(i), 0);
        // A white rim behind each swatch keeps dark paints visible on the wood.
        auto& rim = UIKit::MakeRect(world, swatches, "Rim " + std::to_string(i), at, Vector2(kSwatchSize + 14))
                        .gameObject()
                        .AddComponent<UIImage>();
        rim.sprite = sprites.circle();
        rim.color = Colors::White;
        // The rim is only decoration and reaches past the swatch, so it is kept out of pointer
        // hits.
        rim.raycastTarget = false;
        Button& swatch = UIKit::MakeButton(world, swatches, "Button Color " + std::to_string(i), at,
                                           Vector2(kSwatchSize), colors[i], "");
        // The paint stays as set by MakeButton; only the shape becomes a plain circle.
        if (auto* face = dynamic_cast<UIImage*>(swatch.targetGraphic)) {
            face->sprite = sprites.circle();
            face->type = ImageType::Simple;
        }
        view.colorButtons.push_back(&swatch);
    }
    Transform* buttons = &UIKit::MakeBottomRow(world, root, "Paint Buttons", kButtonsFromBottom).transform();
    // The two buttons are 380 wide with centres 460 apart, which leaves a gap of 80.
    view.clearButton = &UIKit::MakeButton(world, buttons, "Button Clear", Vector2(-230, 0), Vector2(380, 130),
                                          Palette::orange, Texts::kClear, 60);
    view.nextButton = &UIKit::MakeButton(world, buttons, "Button Next", Vector2(230, 0), Vector2(380, 130),
                                         Palette::green, Texts::kNext, 60);
    // The brush starts with the first paint.
    if (!view.colorButtons.empty()) view.MarkSelected(view.colorButtons.front());
    canvas.gameObject().SetActive(false);
    return view;
}

}  // namespace ws
