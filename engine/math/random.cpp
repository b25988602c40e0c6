#include "engine/math/random.h"

#include <chrono>
#include <cmath>

#include "engine/context.h"

namespace ws {

namespace {
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

Random::Random(uint64_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(uint64_t seed) {
    uint64_t x = seed;
    // Each call advances x, so a and b differ, and swapping them would change the sequence for
    // every seed.
    uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never leaves zero
}

uint32_t Random::NextUInt() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // The result and this shifted copy both need the old s_[1], so they are taken before the state
    // is mixed.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 are reachable and steps are even.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased without a division in the common case.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the number of surplus draws to reject. For span 6 it is 4, so a
        // low half of 0 to 3 is drawn again and each outcome keeps an equal share.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Random::Range(float min, float maxInclusive) {
    float v = min + (maxInclusive - min) * value();
    // Rounding can land a hair outside when the ends are far apart; keep the promise.
    float lo = std::fmin(min, maxInclusive), hi = std::fmax(min, maxInclusive);
    return std::fmin(std::fmax(v, lo), hi);
}

Vector2 Random::insideUnitCircle() {
    // A radius r encloses r * r of the area, so the square root evens out the density: a draw of
    // 0.25 gives radius 0.5.
    float r = std::sqrt(value());
    float a = value() * 2.0f * kPi;
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
    // Slices of equal height on a sphere have equal area, so a uniform z gives uniform directions.
    float z = value() * 2.0f - 1.0f;
    float a = value() * 2.0f * kPi;
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

uint64_t Random::ClockSeed() {
    using namespace std::chrono;
    // The wall clock tells devices and days apart; the steady one two starts within one tick of it.
    uint64_t wall = static_cast<uint64_t>(system_clock::now().time_since_epoch().count());
    const auto steady = static_cast<uint64_t>(steady_clock::now().time_since_epoch().count());
    return SplitMix64(wall) + steady;
}

Random& Random::Default() {
    return Context::Current().Get<Random>();
}

}  // namespace ws
