#include "Measures.h"

#include <sys/resource.h>

#include <fstream>

#include "common/core/Format.h"

namespace bench {

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double ProportionalMiB() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Pss:")) return std::stod(line.substr(4)) / 1024;
  }
  return 0;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report(benchmark::State& state, const std::string& counter, double value, double target, bool lowerIsBetter,
            const std::string& note) {
  state.counters[counter] = value;
  state.counters["target"] = target;
  const bool met = lowerIsBetter ? value <= target : value >= target;
  state.SetLabel(common::Format("{0}: {1:F2} against {2}", met ? "met" : "MISSED", value, target) +
                 (note.empty() ? "" : " (" + note + ")"));
}

}  // namespace bench
