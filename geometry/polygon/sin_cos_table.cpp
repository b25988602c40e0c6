/*
 * Builds one table per segment count and hands out references to it. Calculate limits the count,
 * then finds or creates the table in a process-wide map. The constructor fills every entry up
 * front, so a later lookup is just an array read with a range check.
 */
#include "geometry/polygon/sin_cos_table.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/log.h"

namespace ws {

namespace {
// A ring finer than this is a mistake in a template, not a smoother log.
constexpr int kMaxSegments = 1 << 16;
}  // namespace

const SinCosTable& SinCosTable::Calculate(int n) {
    if (n < 1 || n > kMaxSegments) {
        Log::Warning("SinCosTable: a ring of " + std::to_string(n) + " segments is out of range; using " +
                     (n < 1 ? "1" : std::to_string(kMaxSegments)));
        // Clamped before the lookup, so out-of-range counts share the tables for 1 and 65536.
        n = n < 1 ? 1 : kMaxSegments;
    }
    // Node-based, so references handed out stay put when another count is added.
    static std::map<int, std::unique_ptr<SinCosTable>> tables;
    auto& slot = tables[n];
    if (!slot) slot = std::make_unique<SinCosTable>(n);
    return *slot;
}

SinCosTable::SinCosTable(int n) : segmentCount_(n) {
    // For n = 4 the angles are 0, 90, 180, 270 and 360 degrees and the quaternion turns are 450,
    // 360, 270, 180 and 90, so the first and last entries mean the same rotation.
    size_t count = static_cast<size_t>(n) + 1;
    sinValues_.resize(count);
    cosValues_.resize(count);
    quaternions.resize(count);
    const float step = 6.2831855f / static_cast<float>(n);
    const float stepDegrees = 360.0f / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        float angle = static_cast<float>(i) * step;
        sinValues_[static_cast<size_t>(i)] = static_cast<float>(std::sin(static_cast<double>(angle)));
        cosValues_[static_cast<size_t>(i)] = static_cast<float>(std::cos(static_cast<double>(angle)));
        Quaternion q = Quat::AngleAxis(360.0f - stepDegrees * static_cast<float>(i) + 90.0f, {1, 0, 0});
        float length = glm::length(q);
        quaternions[static_cast<size_t>(i)] =
            length < std::numeric_limits<float>::epsilon() ? Quat::Identity() : q / length;
    }
}

size_t SinCosTable::OutOfRange(int idx) const {
    Log::Warning("SinCosTable: entry " + std::to_string(idx) + " of a ring of " +
                 std::to_string(segmentCount_) + " segments does not exist");
    // With 4 segments, -1 reads entry 0 and 7 reads entry 4.
    return idx < 0 ? 0 : static_cast<size_t>(segmentCount_);
}

}  // namespace ws
