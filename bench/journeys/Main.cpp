#include <benchmark/benchmark.h>

#include "Launch.h"
#include "WindowClicks.h"
#include "WindowFight.h"

// Either the benchmarks, or the client that one of them has launched.
int main(int argc, char** argv) {
  if (const auto launched = bench::RunLaunchedClient(argc, argv)) return *launched;
  if (const auto launched = bench::RunLaunchedFight(argc, argv)) return *launched;
  if (const auto launched = bench::RunLaunchedPlainScene(argc, argv)) return *launched;
  if (const auto launched = bench::RunLaunchedClicks(argc, argv)) return *launched;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
