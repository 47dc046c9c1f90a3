#pragma once

#include <cstdint>

namespace support {

// While it lives the clock stands still. The main-thread queue is empty when it begins and when it ends.
class SteppedTime {
 public:
  SteppedTime();
  SteppedTime(const SteppedTime&) = delete;
  SteppedTime& operator=(const SteppedTime&) = delete;
  ~SteppedTime();

  // Advances the clock, then runs what the queue holds.
  void Pass(int64_t milliseconds) const;
};

}  // namespace support
