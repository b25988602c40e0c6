/*
 * Reads two clocks in milliseconds: wall time since a start point captured during static
 * initialisation, and the calling thread's CPU time.
 */
#include "engine/app/process_clock.h"

#include <chrono>
#include <ctime>

namespace ws {

namespace {
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
}  // namespace

double MillisecondsSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

double ThreadCpuMilliseconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
    // Also reached when clock_gettime reports an error, not just where the clock is missing.
    return MillisecondsSinceProcessStart();
}

}  // namespace ws
