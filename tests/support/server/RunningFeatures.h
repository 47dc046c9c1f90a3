#pragma once

namespace support {

// The server's features, which start once in a process and keep their timers, run while this lives. A suite that runs
// them holds one from its start until before it closes its store; in between such suites their timers stand still, so
// that none ticks on a closed store nor in a later test of other rules. A timer keeps its interval and begins a full
// period when the next such suite starts.
class RunningFeatures {
 public:
  RunningFeatures();
  RunningFeatures(const RunningFeatures&) = delete;
  RunningFeatures& operator=(const RunningFeatures&) = delete;
  ~RunningFeatures();
};

}  // namespace support
