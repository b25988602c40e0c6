#include "engine/platform/process_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace ws {
namespace {

// The run report's peak is read from another counter than its "now", and the kernel updates that
// one lazily: the peak must still never read below what the process holds at that moment.
TEST(ProcessMemory, ThePeakIsNeverBelowWhatIsHeldNow) {
    for (size_t mb : {0, 16, 64}) {
        SCOPED_TRACE(mb);
        auto block = std::make_unique<char[]>(mb * 1024 * 1024 + 1);
        std::memset(block.get(), 1, mb * 1024 * 1024 + 1);  // resident only once touched
        const volatile char touched = block[mb * 1024 * 1024 / 2];
        (void)touched;
        const double now = ResidentMemoryMb();
        const double peak = PeakResidentMemoryMb();
        EXPECT_GT(now, static_cast<double>(mb));
        EXPECT_GE(peak, now);
    }
}

}  // namespace
}  // namespace ws
