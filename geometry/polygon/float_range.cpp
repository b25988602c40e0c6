/*
 * Draws a random value between the limits, sending the parameterless call through the shared
 * generator.
 */
#include "geometry/polygon/float_range.h"

#include "engine/math/random.h"

namespace ws {

float FloatRange::GetRandom() const {
    return GetRandom(Random::Default());
}

float FloatRange::GetRandom(Random& random) const {
    return random.Range(min, max);
}

}  // namespace ws
