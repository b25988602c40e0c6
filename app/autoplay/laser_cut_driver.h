#pragma once
// The bot on the laser level: once the laser may be steered it traces the level's guide line with
// one finger the way a player does (a drag moves the laser by the finger's travel, not to the
// finger), from the laser's start onto the line and once round it, below the laser's speed limit;
// then the finger lifts and the bot taps DONE. It reports the outline ("outline") and how much of
// the board was kept against the outline's own area ("kept").
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_driver.h"
#include "engine/math/math.h"

namespace ws {

class WoodLaserCutStep;

class LaserCutDriver : public AutoplayDriver {
public:
    static constexpr float kSpeed = 9;  // board units a second, under the laser's 12
    // Close enough to a waypoint; wider than the laser's dead zone (4 units a second) at 30 frames a
    // second, or a last short step would have to add up over frames and overshoot.
    static constexpr float kReached = 0.15f;

    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return fingerDown_; }
    bool Drive(World& world, LevelHandler& handler) override;
    void Report(nlohmann::json& entry) const override;

private:
    bool Step(World& world, WoodLaserCutStep& cut, float dt);

    std::string outline_;
    double outlineArea_ = 0;
    std::optional<double> kept_;
    std::vector<Vector2> path_;  // clip space: onto the line, round it, back to where it joined
    size_t next_ = 0;
    bool fingerDown_ = false;
    Vector2 finger_{0};
    bool done_ = false;
};

}  // namespace ws
