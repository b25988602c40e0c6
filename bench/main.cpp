#include <benchmark/benchmark.h>

#include "engine/context.h"

// One context for the whole run, as the game has.
int main(int argc, char** argv) {
    ws::Context context;
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
