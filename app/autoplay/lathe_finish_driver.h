#pragma once
// The bot on the lathe after the cut, through touches only: it strokes the sponge along under the
// piece, sprays the standing piece over from top to bottom while it turns, picks a pattern and a
// pattern colour on the pattern screen, and taps three decals onto the piece. It reports how much
// of the piece took paint in the spray step ("paint", the painted share of the turned surface,
// read back from the paint texture) and how many decal stamps landed ("decals").
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/finger_path.h"
#include "app/autoplay/ui_tapper.h"

namespace ws {

class World;
class WoodturningLevelHandler;

class LatheFinishDriver {
public:
    static constexpr float kPanelWait = 0.6f;     // seconds: a step's screen comes up after 0.4
    static constexpr float kSandSpeed = 4;        // world units a second along the piece
    static constexpr float kSpraySeconds = 8;     // how long the can works the piece
    static constexpr float kDecalSpacing = 0.5f;  // seconds between decal taps
    static constexpr const char* kSprayColorButton = "Color color_red";

    explicit LatheFinishDriver(World& world) : tapper_(world) {}

    // In the middle of a stroke: the bot drives it every frame.
    bool Busy() const { return finger_.active(); }
    // Works the current step after the cut; true once the bot may tap its DONE.
    bool Drive(World& world, WoodturningLevelHandler& handler);
    void Report(nlohmann::json& entry) const;

private:
    bool Sand(World& world, WoodturningLevelHandler& handler);
    bool Spray(World& world, WoodturningLevelHandler& handler);
    bool Pattern(WoodturningLevelHandler& handler);
    bool Decal(World& world, WoodturningLevelHandler& handler);
    void MeasurePaint(WoodturningLevelHandler& handler);

    UITapper tapper_;
    FingerPath finger_;
    std::string step_;
    float clock_ = 0;  // seconds in the step
    int phase_ = 0;
    std::optional<float> paint_;
    int decals_ = 0;
};

}  // namespace ws
