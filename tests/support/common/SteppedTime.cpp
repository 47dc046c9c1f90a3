#include "support/common/SteppedTime.h"

#include "common/async/MessageLooper.h"
#include "common/core/time/Clock.h"

namespace support {

using namespace common;

SteppedTime::SteppedTime() {
  Clock::Freeze();
  MessageLooper::Instance().Clear();
}

SteppedTime::~SteppedTime() {
  MessageLooper::Instance().Clear();
  Clock::Freeze(false);
}

void SteppedTime::Pass(int64_t milliseconds) const {
  Clock::Advance(TimeSpan{milliseconds * TimeSpan::TicksPerMillisecond});
  MessageLooper::Instance().RunOnce();
}

}  // namespace support
