/*
 * Freezes the clock for an object's life and moves it by hand, running the main-thread queue after
 * each move.
 */
#include "support/common/SteppedTime.h"

#include "common/async/MessageLooper.h"
#include "common/core/time/Clock.h"

namespace support {

using namespace common;

void StartAtWholeSecond() {
  const int64_t fraction = Clock::SinceUnixEpoch().Ticks % TimeSpan::TicksPerSecond;
  // At 12.3 s this advances 0.7 s; on a whole second it does nothing.
  if (fraction != 0) Clock::Advance(TimeSpan{TimeSpan::TicksPerSecond - fraction});
}

SteppedTime::SteppedTime() {
  Clock::Freeze();
  StartAtWholeSecond();
  MessageLooper::Instance().Clear();
}

SteppedTime::~SteppedTime() {
  MessageLooper::Instance().Clear();
  Clock::Release();
}

void SteppedTime::Pass(int64_t milliseconds) const {
  Clock::Advance(TimeSpan{milliseconds * TimeSpan::TicksPerMillisecond});
  MessageLooper::Instance().RunOnce();
}

}  // namespace support
