/*
 * Checks a shared table of sines, cosines and quaternions for the corners of a ring. Calculate
 * hands out a reference to one table per segment count, so a reference taken earlier has to
 * survive tables made later. Bad counts and indices are held to the nearest valid value with a
 * warning instead of failing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "geometry/polygon/sin_cos_table.h"

namespace ws {
namespace {

TEST(SinCosTableTest, EverySegmentCountGetsItsOwnClosedRing) {
    const SinCosTable& a = SinCosTable::Calculate(32);
    const SinCosTable& b = SinCosTable::Calculate(64);
    EXPECT_EQ(&SinCosTable::Calculate(32), &a) << "made once per count";
    struct Case {
        const SinCosTable& table;
        int n;
    } cases[] = {{a, 32}, {b, 64}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.table.segmentCount(), c.n);
        ASSERT_EQ(c.table.sinValues().size(), static_cast<size_t>(c.n) + 1);
        ASSERT_EQ(c.table.quaternions.size(), static_cast<size_t>(c.n) + 1);
        // The last column closes the ring on the first.
        EXPECT_NEAR(c.table.GetSinValue(c.n), 0, 1e-6f);
        EXPECT_NEAR(c.table.GetCosValue(c.n), 1, 1e-6f);
        EXPECT_NEAR(c.table.GetSinValue(c.n / 4), 1, 1e-6f);
        // Entry j turns the radial direction (0, 1, 0) to where ring angle j points: (0, sin, cos).
        for (int j : {0, c.n / 8, c.n / 2, c.n}) {
            // At j = 0 the target is (0, 0, 1), a quarter turn away from the starting direction;
            // at j = n / 8 y and z are both about 0.707.
            Vector3 r = c.table.quaternions[static_cast<size_t>(j)] * Vector3(0, 1, 0);
            EXPECT_NEAR(r.y, c.table.GetSinValue(j), 1e-5f) << j;
            EXPECT_NEAR(r.z, c.table.GetCosValue(j), 1e-5f) << j;
            EXPECT_NEAR(glm::length(c.table.quaternions[static_cast<size_t>(j)]), 1, 1e-6f);
        }
    }
}

TEST(SinCosTableTest, OutOfRangeCountsAndIndicesAreHeldInside) {
    // The warning count is not tied to one table, so only differences from this baseline mean
    // anything.
    int warnings = Log::Count(LogLevel::Warning);
    const SinCosTable& t = SinCosTable::Calculate(0);
    EXPECT_EQ(t.segmentCount(), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    const SinCosTable& ring = SinCosTable::Calculate(8);
    EXPECT_EQ(ring.GetCosValue(9), ring.GetCosValue(8));
    EXPECT_EQ(ring.GetSinValue(-1), ring.GetSinValue(0));
    // One warning came from the count and one each from indices 9 and -1; the reads at 8 and 0 are
    // in range and add none.
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 3);
}

}  // namespace
}  // namespace ws
