#include "core/catalogue/parallel_rows.h"

#include <algorithm>
#include <vector>

// The browser build draws in one band unless it is built with threads (WOODSHOP_WEB_THREADS), which
// need SharedArrayBuffer and a page served with cross-origin isolation.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define WOODSHOP_ONE_BAND 1
#else
#include <thread>
#endif

namespace ws {

namespace {
constexpr int kMaxBands = 4;
// Below this a thread costs more to start than the band it would draw.
constexpr long kPixelsPerBand = 16 * 1024;
}  // namespace

void ForEachRowInParallel(int rows, int pixelsPerRow, const std::function<void(int)>& drawRow) {
#if defined(WOODSHOP_ONE_BAND)
    (void)pixelsPerRow;
    for (int y = 0; y < rows; ++y) drawRow(y);
#else
    const long pixels = static_cast<long>(std::max(rows, 0)) * std::max(pixelsPerRow, 1);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bands =
        static_cast<int>(std::clamp<long>(pixels / kPixelsPerBand, 1, std::min(kMaxBands, cores)));
    auto drawBand = [&](int band) {
        for (int y = rows * band / bands; y < rows * (band + 1) / bands; ++y) drawRow(y);
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(drawBand, band);
    drawBand(0);
    for (std::thread& helper : helpers) helper.join();
#endif
}

}  // namespace ws
