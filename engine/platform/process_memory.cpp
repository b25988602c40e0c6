#include "engine/platform/process_memory.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>

namespace ws {

#if defined(__EMSCRIPTEN__)
// In a browser the game's memory is the wasm heap: it only ever grows, so now is also the peak.
double ResidentMemoryMb() {
    return static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0);
}

double PeakResidentMemoryMb() {
    return ResidentMemoryMb();
}
#else
double ResidentMemoryMb() {
    // statm's second number is the resident page count; cheap enough to read every frame.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long size = 0, resident = 0;
    int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    if (read != 2) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMemoryMb() {
    // The kernel raises its high-water mark lazily and counts it apart from statm, so it can read
    // a little below the size held now; what is held now is a peak too.
    const double now = ResidentMemoryMb();
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return now;
    return std::max(now, static_cast<double>(usage.ru_maxrss) / 1024.0);  // kilobytes on Linux
}
#endif

}  // namespace ws
