#pragma once
// The decal step's tools: one row of the decals the player may stamp, built once from the
// catalogue and the player's unlocks; the chosen decal becomes the brush's image. The first is
// chosen as the panel is built, so the first tap already stamps.
#include "engine/component.h"
#include "woodturning/level/item_button_row.h"

namespace ws {

class ButtonSelectDecal;
class Painter;

class WoodturningDecalUIView : public Component {
public:
    Painter* painter = nullptr;
    ItemButtonRow row;
    ButtonSelectDecal* selectedButton = nullptr;
    bool initialized = false;

    void Initialize();
    void SelectDecalButton(ButtonSelectDecal* button);

protected:
    void OnEnable() override;
};

}  // namespace ws
