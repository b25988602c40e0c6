#pragma once
// The bot in a laser level's spray step, through the input as a player: for each mask, once the
// can is in place, one finger sweeps back and forth over the mask's openings (the paint lands a
// little above the finger, as the can holds it) until they are covered, then lifts; the bot taps
// DONE once it shows. The papers of all but the last mask peel by themselves; the last one the bot
// drags off by its corner. It reports "sprayedMasks" and "sprayFrameCpuMs" (the game thread's CPU
// time per frame while the step ran: median and 95th percentile).
#include <string>
#include <vector>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/finger_path.h"
#include "app/autoplay/frame_cpu_times.h"
#include "engine/math/math.h"

namespace ws {

class Texture;
class WoodLaserSprayStep;

class LaserSprayDriver : public AutoplayDriver {
public:
    static constexpr float kSweepSpeed = 45;  // world units a second
    static constexpr float kRowSpacing = 2;   // under a splat's width, so the rows overlap
    static constexpr float kMargin = 1.5f;    // beyond the openings' edge
    static constexpr float kPeelLength = 45;
    static constexpr float kPeelSpeed = 40;

    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return finger_.active(); }
    bool Drive(World& world, LevelHandler& handler) override;
    bool StepClosing() const override { return closing_; }
    void Report(nlohmann::json& entry) const override;

    // The sweep over a mask's openings in the world, where the finger goes (on the spray plane).
    static std::vector<Vector3> SweepPath(const WoodLaserSprayStep& step, const Texture& mask);

private:
    FingerPath finger_;
    FrameCpuTimes cpu_;
    size_t masksLeft_ = static_cast<size_t>(-1);
    bool swept_ = false;
    bool peeling_ = false;
    bool closing_ = false;
    int sprayed_ = 0;
};

}  // namespace ws
