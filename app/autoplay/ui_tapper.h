#pragma once
// Taps the game's own buttons the way a finger would: finds a button by its object's name, checks
// that a touch at its centre would really reach it (nothing on top, interactable), and queues a
// press and a release through the input, so every tap takes the player's path.
#include <optional>
#include <string>

#include "engine/math/math.h"

namespace ws {

class World;
class Button;

class UITapper {
public:
    explicit UITapper(World& world) : world_(world) {}

    // The live button of that name that a tap at its centre would reach, or null.
    Button* FindTappable(const std::string& name) const;
    // Centre of the button in drawable pixels, if it is tappable.
    std::optional<Vector2> TapPoint(const std::string& name) const;
    // Presses now; the release follows `holdFrames` frames later through Update(). False if the
    // button can't be tapped or a tap is still under way.
    bool Tap(const std::string& name, int holdFrames = 2);
    // Call once per frame, before the world ticks.
    void Update();
    bool busy() const { return releaseIn_ >= 0; }

private:
    World& world_;
    Vector2 point_{0};
    int releaseIn_ = -1;
};

}  // namespace ws
