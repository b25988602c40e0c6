/*
 * Measures frames by the clock of the thread that calls it, storing the clock's advance between
 * ticks, so ticks from different threads would mix unrelated clocks.
 */
#include "app/autoplay/frame_cpu_times.h"

#include <time.h>

#include <algorithm>

namespace ws {

double FrameCpuTimes::ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double FrameCpuTimes::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank without interpolation: ten values at p 0.95 give index 9, and the min keeps p =
    // 1 in range.
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

void FrameCpuTimes::Tick(int frameCount) {
    if (frameCount == lastFrame_) return;
    // The first tick after Clear only sets the baseline.
    const double now = ThreadCpuMs();
    // The bot may skip frames while it lets a tap settle: their time is shared out evenly.
    if (last_ >= 0 && frameCount > lastFrame_) frames_.push_back((now - last_) / (frameCount - lastFrame_));
    last_ = now;
    lastFrame_ = frameCount;
}

void FrameCpuTimes::Clear() {
    frames_.clear();
    last_ = -1;
    lastFrame_ = -1;
}

nlohmann::json FrameCpuTimes::Report() const {
    return {{"p50", Percentile(frames_, 0.5)}, {"p95", Percentile(frames_, 0.95)}};
}

}  // namespace ws
