/*
 * Gathers timings frame by frame and turns them into a JSON report. Add appends one sample to five
 * parallel series and notes slow frames as hitches; ToJson then summarises each series as
 * percentiles, without changing what was gathered.
 */
#include "engine/app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace ws {

// Taken by value because sorting must not reorder the caller's series, which is in frame order. An
// empty series gives the default Percentiles.
Percentiles ComputePercentiles(std::vector<double> s) {
    Percentiles p;
    if (s.empty()) return p;
    std::sort(s.begin(), s.end());
    auto rank = [&](double q) {
        // Nearest rank, counted from 1: with 10 samples, 0.95 gives ceil(9.5) = 10, the last
        // element. The clamp keeps the index inside the array.
        size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(s.size())));
        return s[std::clamp<size_t>(i, 1, s.size()) - 1];
    };
    p.p50 = rank(0.50);
    p.p95 = rank(0.95);
    p.p99 = rank(0.99);
    p.max = s.back();
    return p;
}

namespace {
double Round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}
nlohmann::json ToJson(const Percentiles& p) {
    return {{"p50", Round3(p.p50)}, {"p95", Round3(p.p95)}, {"p99", Round3(p.p99)}, {"max", Round3(p.max)}};
}
}  // namespace

void FrameStats::Add(const FrameSample& s) {
    frame_.push_back(s.frameMs);
    update_.push_back(s.updateMs);
    render_.push_back(s.renderMs);
    updateCpu_.push_back(s.updateCpuMs);
    renderCpu_.push_back(s.renderCpuMs);
    // The first frame builds the whole first screen: it is the start-up's cost, reported apart.
    const double cpu = s.updateCpuMs + s.renderCpuMs;
    // CPU time is compared, so a frame that merely waited is no hitch.
    if (frames() > 1 && cpu > kHitchCpuMs)
        hitches_.push_back({frames(), describeFrame ? describeFrame() : std::string(), cpu});
}

nlohmann::json FrameStats::ToJson() const {
    nlohmann::json hitches = nlohmann::json::array();
    for (const Hitch& h : hitches_)
        hitches.push_back({{"frame", h.frame}, {"step", h.step}, {"cpu_ms", Round3(h.cpuMs)}});
    // The ws:: is needed: inside this member, plain ToJson would find the member itself.
    nlohmann::json j = {{"frames", frames()},
                        {"frame_ms", ws::ToJson(ComputePercentiles(frame_))},
                        {"update_ms", ws::ToJson(ComputePercentiles(update_))},
                        {"render_ms", ws::ToJson(ComputePercentiles(render_))},
                        {"update_cpu_ms", ws::ToJson(ComputePercentiles(updateCpu_))},
                        {"render_cpu_ms", ws::ToJson(ComputePercentiles(renderCpu_))},
                        {"hitches", std::move(hitches)}};
    // A negative value means not measured, and the key is left out.
    if (firstFrameMs >= 0) j["first_frame_ms"] = std::round(firstFrameMs * 10) / 10;
    if (firstFrameCpuMs >= 0) j["first_frame_cpu_ms"] = std::round(firstFrameCpuMs * 10) / 10;
    // Copied last, so an extra with a key used above replaces that value.
    for (auto& [k, v] : extra.items()) j[k] = v;
    return j;
}

}  // namespace ws
