#pragma once
// The game thread's CPU time per frame while a bot drives one step, for the run's report: other
// games and builds share the cores, so the wall clock would measure them too.
#include <vector>

#include <nlohmann/json.hpp>

namespace ws {

class FrameCpuTimes {
public:
    // Whenever the bot drives (more calls in the same frame are ignored).
    void Tick(int frameCount);
    void Clear();
    bool empty() const { return frames_.empty(); }
    // {"p50": ms, "p95": ms}
    nlohmann::json Report() const;

    static double ThreadCpuMs();
    static double Percentile(std::vector<double> values, double p);

private:
    std::vector<double> frames_;
    double last_ = -1;
    int lastFrame_ = -1;
};

}  // namespace ws
