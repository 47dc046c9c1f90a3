/*
 * Compares moments with the server's clock, and turns them into spans that stop at zero.
 */
#include "models/general/Expiry.h"

#include <algorithm>
#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"

namespace models::Expiry {

static int64_t Now() { return ServerTimestamp::Instance().Now(); }

bool IsAhead(int64_t timestamp) { return Now() < timestamp; }

// Not the opposite of IsAhead: at the very second of timestamp both are false.
bool HasExpired(int64_t timestamp) { return timestamp > 0 && timestamp < Now(); }

int64_t SecondsUntil(int64_t timestamp) {
  // Read once, so that a tick between two readings cannot make the result negative.
  const int64_t now = Now();
  return std::max(timestamp, now) - now;
}

TimeSpan TimeUntil(int64_t timestamp) { return TimeSpan::FromSeconds(static_cast<double>(SecondsUntil(timestamp))); }

TimeSpan TimeSince(int64_t timestamp) {
  return TimeSpan::FromSeconds(std::max(static_cast<double>(Now()) - static_cast<double>(timestamp), 0.0));
}

int64_t TimestampOf(DateTime time) { return UnixTimestamp::FromDateTime(time.ToUniversalTime()); }

// Negative for a time still to come.
float DaysSince(DateTime localTime) { return static_cast<float>((DateTime::Now() - localTime).TotalDays()); }

}  // namespace models::Expiry
