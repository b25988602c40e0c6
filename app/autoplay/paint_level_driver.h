#pragma once
// The bot on a painting board: for every area it picks a paint of its own (the swatches in turn),
// sweeps the brush over the area row by row with one finger (the brush keeps its distance from
// the finger, so the finger goes down on the brush), waits for the paint to settle, reads back how
// much of the area took paint and presses NEXT; the board's finished card then lets it go on.
// It reports the board ("board"), the areas painted of all ("areas": [painted, total]) and, per
// area, the painted share of its texels ("covered").
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/finger_path.h"
#include "app/autoplay/ui_tapper.h"
#include "engine/math/math.h"

namespace ws {

class ColorPolygon;
class WoodPaintColoringStep;
class WoodPaintLevelHandler;

class PaintLevelDriver : public AutoplayDriver {
public:
    static constexpr float kSpeed = 9;      // board units a second
    static constexpr float kRowPitch = 0.7f;  // under the 1.08 a settled dot spans
    static constexpr float kMargin = 0.3f;  // past the area's edge, so its rim takes paint too
    static constexpr int kSettleFrames = 12;
    // A dot grows for a second; a little more at any frame rate the bot is run at.
    static constexpr float kDrySeconds = 1.3f;

    // The brush's sweep over an area (the step's plane), starting where the brush is.
    static std::vector<Vector2> SweepPath(const ColorPolygon& area, Vector2 brush);

    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return finger_.active(); }
    bool Drive(World& world, LevelHandler& handler) override;
    std::string Stopped() const override { return stopped_; }
    void Report(nlohmann::json& entry) const override;

private:
    enum class Phase { PickColor, Paint, Dry, Measure, Next, Finished };
    bool Wait();

    std::unique_ptr<UITapper> tapper_;
    FingerPath finger_;
    Phase phase_ = Phase::PickColor;
    int area_ = 0;
    int wait_ = 0;
    float dried_ = 0;
    std::string board_;
    int total_ = 0;
    std::vector<float> covered_;
    std::string stopped_;
};

}  // namespace ws
