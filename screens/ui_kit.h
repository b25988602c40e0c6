#pragma once
// The look shared by the game's screens: a warm workshop palette, pictures generated in code
// (rounded panels, glossy buttons, soft gradients, stars, coins) and small builders that lay
// them out in reference units of the 1080 x 1920 canvas.
#include <memory>
#include <string>

#include "core/locale/texts.h"
#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace ws {

class Button;
class Canvas;
class RectTransform;
class UIImage;

namespace Palette {
inline const Color cream{0.99f, 0.95f, 0.87f, 1};
inline const Color paper{1.0f, 0.99f, 0.96f, 1};
inline const Color wood{0.80f, 0.58f, 0.36f, 1};
inline const Color woodDark{0.45f, 0.28f, 0.15f, 1};
inline const Color ink{0.32f, 0.20f, 0.11f, 1};
inline const Color orange{0.97f, 0.56f, 0.18f, 1};
inline const Color green{0.36f, 0.74f, 0.33f, 1};
inline const Color blue{0.27f, 0.60f, 0.90f, 1};
inline const Color purple{0.62f, 0.40f, 0.86f, 1};
inline const Color gold{1.0f, 0.80f, 0.22f, 1};
inline const Color grey{0.62f, 0.60f, 0.58f, 1};
inline const Color dimmer{0.08f, 0.05f, 0.03f, 0.75f};
inline const Color shadow{0, 0, 0, 0.22f};
}  // namespace Palette

// The generated pictures, made once per world on first use.
class UIKitSprites : public Subsystem {
public:
    explicit UIKitSprites(World&) {}
    // White with a soft edge; nine-sliced so any size keeps round corners of kCorner units.
    std::shared_ptr<Sprite> panel();
    // White on top shading to light grey, sliced like panel(): a button face to tint.
    std::shared_ptr<Sprite> buttonFace();
    // A vertical gradient of two tints for full-screen backgrounds.
    std::shared_ptr<Sprite> backdrop();
    std::shared_ptr<Sprite> circle();
    // A soft halo, sliced by kGlowFade: opaque inside, fading out over its border to nothing.
    std::shared_ptr<Sprite> glow();
    std::shared_ptr<Sprite> star();
    std::shared_ptr<Sprite> coin();

    static constexpr float kCorner = 40;
    static constexpr float kGlowFade = 60;

private:
    std::shared_ptr<Sprite> panel_, buttonFace_, backdrop_, circle_, glow_, star_, coin_;
};

namespace UIKit {

// A full-screen canvas (as a child of `parent`, or a root) drawn at `sortingOrder`.
Canvas& MakeCanvas(World& world, Transform* parent, const std::string& name, int sortingOrder);
// An empty element centred `center` units from its parent's centre.
RectTransform& MakeRect(World& world, Transform* parent, const std::string& name, Vector2 center,
                        Vector2 size);
// A rect over the whole parent.
RectTransform& MakeStretched(World& world, Transform* parent, const std::string& name);
// A row for controls along the top of the screen: a point `fromTop` units below the top edge (the
// row's centre on a 9 : 16 screen is where centre + (0, 960 - fromTop) would be), kept clear of the
// notch. Children are placed from it as from a centre, so a tall phone keeps them at the top.
RectTransform& MakeTopRow(World& world, Transform* canvasRoot, const std::string& name, float fromTop);
// The same along the bottom edge: `fromBottom` units above it, kept clear of the home bar and
// above the banner while one shows. The tool rows of a step live here, under the player's thumb.
RectTransform& MakeBottomRow(World& world, Transform* canvasRoot, const std::string& name, float fromBottom);
// A rounded panel with a soft drop shadow under it.
UIImage& MakePanel(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                   Color color);
// A full-parent image that takes touches, as a popup's dim backdrop.
UIImage& MakeDimmer(World& world, Transform* parent, Color color = Palette::dimmer);
// A picture of `sprite` tinted `color` on `rect` that takes no touches; `sliced` keeps a panel
// sprite's round corners at any size.
UIImage& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color, bool sliced = false);
// A label filling its parent.
Text& MakeLabel(World& world, Transform* parent, const std::string& text, int fontSize, Color color,
                bool bold = true, TextAnchor alignment = TextAnchor::MiddleCenter);
// The same showing `key` in the player's language, following every change of language.
Text& MakeLabel(World& world, Transform* parent, TextKey key, int fontSize, Color color, bool bold = true,
                TextAnchor alignment = TextAnchor::MiddleCenter);
// A glossy rounded button with a centred caption; the caption is the button object's first child.
Button& MakeButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                   Color color, const std::string& caption, int fontSize = 64);
Button& MakeButton(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                   Color color, TextKey caption, int fontSize = 64);
// The caption MakeButton put on `button`, also where a builder moved it deeper under the button (the
// start button's breathing face carries it).
Text* ButtonCaption(Button& button);
// Long enough to swallow a double tap's second tap, short enough that no deliberate tap is lost.
constexpr float kStepButtonGuardSeconds = 0.25f;
// A button of a step's screen: it takes taps only once its screen has been shown for a moment.
Button& GuardAgainstDoubleTaps(Button& button);

}  // namespace UIKit
}  // namespace ws
