#pragma once
// How the autoplay bot plays one mode's steps beyond tapping DONE: a mode's record hands the bot a
// driver for each level (the lathe's turns the log with the chisel first).
#include <string>

#include <nlohmann/json.hpp>

namespace ws {

class LevelHandler;
class World;

class AutoplayDriver {
public:
    virtual ~AutoplayDriver() = default;
    virtual void OnLevelStarted(LevelHandler&) {}
    // In the middle of a gesture (a drag): the bot drives it every frame, without settling.
    virtual bool Busy() const { return false; }
    // Works the current step; true once the bot may tap the step's DONE.
    virtual bool Drive(World&, LevelHandler&) { return true; }
    // The current step's work is done and it closes by itself, with no DONE to wait for.
    virtual bool StepClosing() const { return false; }
    // Why the driver cannot go on with the level (the run then stops with it in the report);
    // empty while it can.
    virtual std::string Stopped() const { return {}; }
    // What the driver adds to the level's entry in the run's report.
    virtual void Report(nlohmann::json&) const {}
};

}  // namespace ws
