#pragma once
// Frame-time samples of a run and their percentiles, written by `--stats FILE`.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ws {

struct Percentiles {
    double p50 = 0, p95 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles; all zero for no samples.
Percentiles ComputePercentiles(std::vector<double> samples);

// One frame's cost: wall times of the whole frame and its two halves, and the main thread's CPU
// time in each half (what the game itself spent, however busy the machine was).
struct FrameSample {
    double frameMs = 0, updateMs = 0, renderMs = 0;
    double updateCpuMs = 0, renderCpuMs = 0;
};

class FrameStats {
public:
    // A frame that takes more main-thread CPU than this misses a 60 Hz display's frame, wherever
    // it runs: it is a hitch the player sees.
    static constexpr double kHitchCpuMs = 16;

    void Add(const FrameSample& sample);
    int frames() const { return static_cast<int>(frame_.size()); }
    // {"frames": N, "frame_ms", "update_ms", "render_ms", "update_cpu_ms", "render_cpu_ms": {p50,
    // p95, p99, max}, "hitches": [{"frame", "step", "cpu_ms"}], "first_frame_ms": T,
    // "first_frame_cpu_ms": C} plus `extra` members; the first-frame times only once a frame was
    // presented.
    nlohmann::json ToJson() const;
    // Members later systems add to the report (autoplay results, counters).
    nlohmann::json extra = nlohmann::json::object();
    // From process start to the first frame on screen, in milliseconds; negative until it is. The
    // CPU the main thread spent on the way ("first_frame_cpu_ms"): the start-up's own cost.
    double firstFrameMs = -1;
    double firstFrameCpuMs = -1;
    // What the game is doing (the level's step, or the scene), asked only when a frame hitches.
    std::function<std::string()> describeFrame;

private:
    struct Hitch {
        int frame;
        std::string step;
        double cpuMs;
    };
    std::vector<double> frame_, update_, render_, updateCpu_, renderCpu_;
    std::vector<Hitch> hitches_;
};

}  // namespace ws
