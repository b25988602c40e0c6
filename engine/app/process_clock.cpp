/*
 * Takes a steady-clock instant during static initialisation and reports the time elapsed since
 * then, unaffected by system clock changes.
 */
#include "engine/app/process_clock.h"

#include <chrono>

namespace ws {

namespace {
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
}  // namespace

double MillisecondsSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

}  // namespace ws
