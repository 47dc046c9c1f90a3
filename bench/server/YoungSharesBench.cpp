#include <benchmark/benchmark.h>

#include <cstdio>

#include "server/web/YoungShares.h"

namespace server {
namespace {

// The most uploads that the young accounts' share holds is its bytes over the smallest upload's: some 24 million of
// 72 bytes in 1,638 MiB. One choice of who gives way, on the main thread, among so many of a crowd (8 uploads an
// account, an address each, 65,536 addresses a group) while 16 pictures are under way, as many as young accounts may
// have at once.
void ChoiceOfWhoGivesWay(benchmark::State& state) {
  const auto uploads = static_cast<int32_t>(state.range(0));
  YoungShares shares;
  std::map<std::string, int32_t> underWay;
  char name[33];
  for (int32_t upload = 0; upload < uploads; ++upload) {
    const int32_t account = upload / 8;
    const std::string address = std::to_string(1 + account / 65'536) + "." + std::to_string(account / 256 % 256) +
                                ".1." + std::to_string(account % 256);
    std::snprintf(name, sizeof name, "%032x", upload);
    shares.Add({1'000 + account, name}, address, 72);
    if (upload % (uploads / 16) == 0) underWay[name] = 1;
  }
  const YoungShares::Newcomer newcomer{1, "203.0.113.1", 72};
  for (auto _ : state) benchmark::DoNotOptimize(shares.Leaving(newcomer, underWay));
  state.counters["uploads"] = uploads;
}
BENCHMARK(ChoiceOfWhoGivesWay)->Arg(100'000)->Arg(1'000'000)->Arg(4'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace server
