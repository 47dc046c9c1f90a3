#pragma once

#include "common/core/time/DateTime.h"

namespace models::Expiry {

// The rules that all records share for moments given in Unix seconds, judged by the server's clock.

// For memberships and cooldowns, which are over in the very second of their end.
bool IsAhead(int64_t timestamp);
// For owned items, which last through the second of their end, and for ever when they have none.
bool HasExpired(int64_t timestamp);

// None of these is ever negative.
int64_t SecondsUntil(int64_t timestamp);
TimeSpan TimeUntil(int64_t timestamp);
TimeSpan TimeSince(int64_t timestamp);

// A time that is not marked as UTC is taken to be local.
int64_t TimestampOf(DateTime time);
// By the device's clock.
float DaysSince(DateTime localTime);

}  // namespace models::Expiry
