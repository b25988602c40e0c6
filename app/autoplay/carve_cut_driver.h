#pragma once
// The bot on the carving level: in the cut step it holds one finger on the board (through the
// input, away from the buttons) from the moment the machine may move until the path is done, then
// lets go and waits for the step to close by itself; every other step ends on DONE. It reports the
// level's outline ("outline") and how much wood the split kept against the outline's own area
// ("kept", 1 for a perfect cut; the groove's inner half makes it a little less).
#include <optional>
#include <string>

#include "app/autoplay/autoplay_driver.h"
#include "engine/math/math.h"

namespace ws {

class CarveCutDriver : public AutoplayDriver {
public:
    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return holding_; }
    bool Drive(World& world, LevelHandler& handler) override;
    bool StepClosing() const override { return cutDone_; }
    void Report(nlohmann::json& entry) const override;

    std::optional<double> kept() const { return kept_; }

private:
    bool PutFingerDown(World& world);

    std::string outline_;
    double outlineArea_ = 0;  // board units²
    bool holding_ = false;
    bool cutDone_ = false;
    Vector2 finger_{0};
    std::optional<double> kept_;
};

}  // namespace ws
