/*
 * Builds the title plank, the halo and the start button, then moves halo and button face together
 * from a single sine wave. The builder splits the button in two: its own image turns transparent,
 * and a child copy takes over the colour and the caption. Update works on the pointers the builder
 * leaves in the view and skips those that are null.
 */
#include "screens/main_menu_view.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "screens/ui_kit.h"

namespace ws {

void MainMenuView::Update() {
    // One full breath takes 2π / 1.6, about 3.9 seconds.
    time += world().time().deltaTime;
    float s = std::sin(kPulseSpeed * time);
    // The sine's -1..1 is brought to 0..1 first, so alpha stays within 0..0.5; at s = 0 it is
    // 0.25.
    if (glowTextImage) glowTextImage->color.a = (s + 1) / 2 * kGlowAlpha;
    if (startButtonTransform) {
        // A press squashes the face too, never the button: a tap near its edge still lands on it.
        const float pressed = startButton && startButton->isPressed() ? kPressedScale : 1;
        // Breath and press multiply: at the crest a pressed face is 1.05 * 0.94 = 0.987, still a
        // little under its resting size.
        float scale = (1 + kBreath * s) * pressed;
        startButtonTransform->SetLocalScale(Vector3(scale, scale, startButtonTransform->localScale().z));
    }
}

MainMenuView& MakeMainMenuView(World& world, Transform* parent, const std::string& startButtonName,
                               TextKey caption, Vector2 center) {
    RectTransform& root = UIKit::MakeStretched(world, parent, "Main Menu View");
    auto& view = root.gameObject().AddComponent<MainMenuView>();

    UIImage& plank = UIKit::MakePanel(world, &root.transform(), "Title", Vector2(0, 600), Vector2(860, 230),
                                      Palette::wood);
    plank.raycastTarget = false;
    UIKit::MakeLabel(world, plank.transform().parent(), Texts::kGameTitle, 124, Colors::White)
        .rectTransform()
        .Stretch(Vector2(40, 20), Vector2(40, 20));

    const Vector2 buttonSize(780, 230);
    // The halo hugs the button and fades out over its border.
    RectTransform& glowRect = UIKit::MakeRect(world, &root.transform(), "Glow", center,
                                              buttonSize + Vector2(2 * UIKitSprites::kGlowFade));
    auto& glow = glowRect.gameObject().AddComponent<UIImage>();
    glow.sprite = world.Get<UIKitSprites>().glow();
    glow.type = ImageType::Sliced;
    glow.sliceBorder = Vector4(UIKitSprites::kGlowFade);
    glow.color = Palette::gold;
    glow.raycastTarget = false;
    view.glowTextImage = &glow;

    Button& start = UIKit::MakeButton(world, &root.transform(), startButtonName, center, buttonSize,
                                      Palette::green, caption, 84);
    // The button's own image stays as the tap area, unseen; a copy of it breathes as the face, with
    // the caption on it.
    auto* hitArea = start.gameObject().GetComponent<UIImage>();
    RectTransform& pulse = UIKit::MakeStretched(world, &start.transform(), "Pulse");
    pulse.transform().SetAsFirstSibling();
    auto& face = pulse.gameObject().AddComponent<UIImage>();
    face.sprite = hitArea->sprite;
    face.type = hitArea->type;
    face.sliceBorder = hitArea->sliceBorder;
    face.color = hitArea->color;
    face.raycastTarget = false;
    // This comes after the colour is copied to the face; done earlier, the face would turn
    // transparent as well.
    hitArea->color.a = 0;
    start.targetGraphic = &face;
    // A scale of 1 switches off the button's own squash, since Update already applies
    // kPressedScale to the face and the two would multiply.
    start.pressedScale = 1;
    if (Text* label = UIKit::ButtonCaption(start)) label->transform().SetParent(&pulse.transform(), false);
    view.startButton = &start;
    view.startButtonTransform = &pulse.transform();
    return view;
}

}  // namespace ws
