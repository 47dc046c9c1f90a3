#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// What the kernel says of this process: its resident memory, the same with shared pages counted in their share, and the
// processor time of all its threads.
double ResidentMiB();
double ProportionalMiB();
double ProcessorSeconds();

// A measure taken once, reported with its target: the label says whether the target was met, and then the note.
void Report(benchmark::State& state, const std::string& counter, double value, double target, bool lowerIsBetter = true,
            const std::string& note = {});

}  // namespace bench
