#pragma once
// Frame-time samples of a run and their percentiles, written by `--stats FILE`.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ws {

struct Percentiles {
    double p50 = 0, p95 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles; all zero for no samples.
Percentiles ComputePercentiles(std::vector<double> samples);

class FrameStats {
public:
    void Add(double frameMs, double updateMs, double renderMs);
    int frames() const { return static_cast<int>(frame_.size()); }
    // {"frames": N, "frame_ms": {...}, "update_ms": {...}, "render_ms": {...}, "first_frame_ms": T}
    // plus `extra` members; "first_frame_ms" only once a frame was presented.
    nlohmann::json ToJson() const;
    // Members later systems add to the report (autoplay results, counters).
    nlohmann::json extra = nlohmann::json::object();
    // From process start to the first frame on screen, in milliseconds; negative until it is.
    double firstFrameMs = -1;

private:
    std::vector<double> frame_, update_, render_;
};

}  // namespace ws
