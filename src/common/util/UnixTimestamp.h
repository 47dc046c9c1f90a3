#pragma once

#include "common/core/time/DateTime.h"

// Unix time by the device's clock. What the game server times is judged by `ServerTimestamp` instead.
namespace common::UnixTimestamp {

inline DateTime Epoch() { return DateTime(DateTime::UnixEpochTicks); }

// A day of Unix time, which counts no leap seconds.
inline constexpr int64_t SecondsPerDay = 24 * 60 * 60;

int64_t Now();
int64_t NowInMilliseconds();

// These take the reading as UTC whatever its kind, and give 0 before the epoch.
int64_t FromDateTime(DateTime time);
int64_t FromDateTimeInMilliseconds(DateTime time);

// These throw std::out_of_range outside the years 1 to 9999.
DateTime ToDateTime(int64_t seconds);
DateTime ToLocalDateTime(int64_t seconds);

}  // namespace common::UnixTimestamp
