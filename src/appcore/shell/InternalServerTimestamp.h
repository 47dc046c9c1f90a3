#pragma once

#include "common/core/Singleton.h"
#include "common/core/time/Clock.h"
#include "common/timers/ServerTimestamp.h"

namespace appcore {

// The server's clock as the last sign-in told it, run on by a stopwatch, so that changing the device's clock changes
// nothing. It stands at 0 until then.
class InternalServerTimestamp : public Singleton<InternalServerTimestamp>, public IServerTimestamp {
 public:
  // Unix seconds, and the server's offset from UTC.
  void Setup(int64_t remoteTimestamp, TimeSpan remoteBaseUtcOffset);

  int64_t NowInMilliseconds() const override;
  DateTime ConvertToDateTime(int64_t unixTimestamp) const override;

 private:
  int64_t m_remoteTimestamp = 0;
  TimeSpan m_remoteBaseUtcOffset;
  std::optional<Stopwatch> m_stopwatch;
};

}  // namespace appcore
