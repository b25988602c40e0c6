/*
 * Turns SDL counter ticks into seconds, subtracting the starting count as integers before dividing
 * by the frequency.
 */
#include "engine/time.h"

#include <SDL.h>

namespace ws {

SystemClock::SystemClock()
    : start_(SDL_GetPerformanceCounter()), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double SystemClock::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_;
}

}  // namespace ws
