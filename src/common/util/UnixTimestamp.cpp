/*
 * Converts between `DateTime` and Unix time by way of ticks counted from the epoch.
 */
#include "common/util/UnixTimestamp.h"

#include <algorithm>
#include <stdexcept>

namespace common::UnixTimestamp {

int64_t Now() { return FromDateTime(DateTime::UtcNow()); }

int64_t NowInMilliseconds() { return FromDateTimeInMilliseconds(DateTime::UtcNow()); }

// Whole seconds, with the rest dropped: 1999 ms gives 1.
int64_t FromDateTime(DateTime time) { return FromDateTimeInMilliseconds(time) / 1000; }

int64_t FromDateTimeInMilliseconds(DateTime time) {
  return std::max<int64_t>((time - Epoch()).Ticks / TimeSpan::TicksPerMillisecond, 0);
}

DateTime ToDateTime(int64_t seconds) {
  // The seconds from the epoch back to tick 0, hence negative; `Latest` counts on from there.
  constexpr int64_t Earliest = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr int64_t Latest = Earliest + DateTime::MaxTicks / TimeSpan::TicksPerSecond;
  // Checked before the multiplication below, which could overflow for a large count of seconds.
  if (seconds < Earliest || seconds > Latest) throw std::out_of_range("The timestamp is outside the range of dates");
  return DateTime::UnixEpoch() + TimeSpan{seconds * TimeSpan::TicksPerSecond};
}

DateTime ToLocalDateTime(int64_t seconds) { return ToDateTime(seconds).ToLocalTime(); }

}  // namespace common::UnixTimestamp
