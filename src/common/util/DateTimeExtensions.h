#pragma once

#include "common/core/time/DateTime.h"

namespace common {

inline bool IsInSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }

// Weeks run from Monday to Sunday.
inline bool IsInSameWeek(DateTime a, DateTime b) {
  // Ticks begin on a Monday.
  constexpr int64_t TicksPerWeek = 7 * TimeSpan::TicksPerDay;
  return a.Ticks() / TicksPerWeek == b.Ticks() / TicksPerWeek;
}

}  // namespace common
