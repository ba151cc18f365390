// The program `bench`: what the real game's frames, steps and window cost. See docs/performance.md.
#include <benchmark/benchmark.h>

#include "play/bench/frames.h"
#include "play/tour.h"

// The tour's stops are visited for their frames, not for their pictures.
void Snap(const std::string&) {}

int main(int argc, char** argv) {
    RegisterTourStops();
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
