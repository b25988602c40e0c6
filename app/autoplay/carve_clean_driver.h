#pragma once
// The bot in a carving level's clean step: once the sander has slid in it lays a finger on the
// screen and sweeps the sander over the board row by row, the finger a tenth of the screen below
// the sander as a player holds it; any check point left after a sweep gets a short stroke of its
// own. Once the grid is clear the bot may tap DONE. It reports the share of the grid it cleared
// ("cleaned").
#include <optional>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/finger_path.h"
#include "engine/math/math.h"

namespace ws {

class WoodCarveCleanStep;

class CarveCleanDriver : public AutoplayDriver {
public:
    static constexpr float kSpeed = 18;  // board units a second, the sander keeping close behind
    static constexpr int kMaxSweeps = 4;

    bool Busy() const override { return finger_.active(); }
    bool Drive(World& world, LevelHandler& handler) override;
    std::string Stopped() const override;
    void Report(nlohmann::json& entry) const override;

private:
    // Where the finger goes for the sander to pass over `sanderPoints` (the step's space).
    std::vector<Vector3> FingerPoints(const WoodCarveCleanStep& step, const std::vector<Vector3>& sanderPoints) const;
    void StartSweep(World& world, const WoodCarveCleanStep& step);

    FingerPath finger_;
    int sweeps_ = 0;
    bool gaveUp_ = false;
    std::optional<double> cleaned_;
};

}  // namespace ws
