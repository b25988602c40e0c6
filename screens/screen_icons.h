#pragma once
// Small white pictures for the menus, drawn in code once per world and tinted by the images that
// show them: a padlock for locked modes and the vibration switch's two faces.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/world.h"

namespace ws {

class ScreenIcons : public Subsystem {
public:
    explicit ScreenIcons(World&) {}
    std::shared_ptr<Sprite> padlock();
    // A gold star, so a white tint shows it lit and a grey one dims it.
    std::shared_ptr<Sprite> goldStar();
    // A phone with buzz marks on both sides.
    std::shared_ptr<Sprite> vibrateOn();
    // The same phone, still, struck through.
    std::shared_ptr<Sprite> vibrateOff();

private:
    std::shared_ptr<Sprite> padlock_, goldStar_, vibrateOn_, vibrateOff_;
};

}  // namespace ws
