#pragma once
// The living main menu: the start button breathes and the glow behind it pulses with it. Only the
// button's face breathes: the button itself, and so where it takes taps, keeps its size.
#include <string>

#include "core/locale/text_key.h"
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Button;
class Graphic;
class Transform;
class World;

class MainMenuView : public Component {
public:
    static constexpr float kPulseSpeed = 1.6f;  // radians a second
    static constexpr float kBreath = 0.05f;     // of the button's size
    static constexpr float kGlowAlpha = 0.5f;
    static constexpr float kPressedScale = 0.94f;  // as every button squashes under the finger

    // The start button's face and caption, which breathe inside the button's fixed tap area.
    Transform* startButtonTransform = nullptr;
    Graphic* glowTextImage = nullptr;
    float time = 0;

    // The start button, for the scene to wire.
    Button* startButton = nullptr;

protected:
    void Update() override;
};

// The menu's title plank and a big start button named `startButtonName` with `caption`, a glow
// behind it, centred `center` units from the parent's centre.
MainMenuView& MakeMainMenuView(World& world, Transform* parent, const std::string& startButtonName,
                               TextKey caption, Vector2 center = Vector2(0, -230));

}  // namespace ws
