/*
 * Collects three parallel lists of per-frame times and turns them into a JSON report on request.
 * Percentiles are worked out only then, on sorted copies, so adding a sample stays cheap.
 */
#include "engine/app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace ws {

Percentiles ComputePercentiles(std::vector<double> s) {
    Percentiles p;
    if (s.empty()) return p;
    std::sort(s.begin(), s.end());
    // Ranks count from 1: with 10 samples, 0.95 gives ceil(9.5) = 10, the largest. The clamp keeps
    // the index inside the list.
    auto rank = [&](double q) {
        size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(s.size())));
        return s[std::clamp<size_t>(i, 1, s.size()) - 1];
    };
    p.p50 = rank(0.50);
    p.p95 = rank(0.95);
    p.p99 = rank(0.99);
    p.max = s.back();
    return p;
}

void FrameStats::Add(double frameMs, double updateMs, double renderMs) {
    frame_.push_back(frameMs);
    update_.push_back(updateMs);
    render_.push_back(renderMs);
}

namespace {
nlohmann::json ToJson(const Percentiles& p) {
    auto round3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    return {{"p50", round3(p.p50)}, {"p95", round3(p.p95)}, {"p99", round3(p.p99)}, {"max", round3(p.max)}};
}
}  // namespace

nlohmann::json FrameStats::ToJson() const {
    nlohmann::json j = {{"frames", frames()},
                        {"frame_ms", ws::ToJson(ComputePercentiles(frame_))},
                        {"update_ms", ws::ToJson(ComputePercentiles(update_))},
                        {"render_ms", ws::ToJson(ComputePercentiles(render_))}};
    if (firstFrameMs >= 0) j["first_frame_ms"] = std::round(firstFrameMs * 10) / 10;
    // Copied in last, so an extra member replaces a built-in one of the same name.
    for (auto& [k, v] : extra.items()) j[k] = v;
    return j;
}

}  // namespace ws
