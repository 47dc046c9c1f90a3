#pragma once

#include "common/core/Event.h"
#include "common/core/time/TimeSpan.h"

namespace common {

// The source of every time in the process. It follows the system's clocks until a test freezes or advances it.
class Clock {
 public:
  // Time since an arbitrary start; never goes back.
  static TimeSpan Monotonic();
  static int64_t MonotonicMilliseconds() { return Monotonic().Ticks / TimeSpan::TicksPerMillisecond; }
  static TimeSpan SinceUnixEpoch();

  // While frozen, time passes only through `Advance`.
  static void Freeze(bool frozen = true);
  static bool IsFrozen();
  static void Advance(TimeSpan span);
  // Ends a freeze, and every advance with it, for what runs after a test that stepped the clock: the time since the
  // Unix epoch follows the system's clock again, as another process reads it. The monotonic time goes on from where it
  // stood, as it never goes back.
  static void Release();
  // Raised on the caller's thread after `Advance` and `Freeze`, so that whoever waits for a time can look again.
  static Event<>& OnAdvance();
};

class Stopwatch {
 public:
  void Restart() { m_start = Clock::Monotonic(); }
  TimeSpan Elapsed() const { return Clock::Monotonic() - m_start; }
  int64_t ElapsedMilliseconds() const { return Elapsed().Ticks / TimeSpan::TicksPerMillisecond; }

 private:
  TimeSpan m_start = Clock::Monotonic();
};

}  // namespace common
