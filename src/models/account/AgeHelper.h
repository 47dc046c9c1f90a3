#pragma once

#include <algorithm>
#include <utility>
#include "common/core/time/DateTime.h"

namespace models::AgeHelper {

// In whole years, on the device's local date.
inline int32_t GetAgeByBirthday(DateTime birthday) {
  const DateTime today = DateTime::Now();
  const bool stillToCome = std::pair(today.Month(), today.Day()) < std::pair(birthday.Month(), birthday.Day());
  return std::max(today.Year() - birthday.Year() - stillToCome, 0);
}

inline bool IsAdult(int32_t age) { return age >= 18; }
inline bool IsAdult(DateTime birthday) { return IsAdult(GetAgeByBirthday(birthday)); }

}  // namespace models::AgeHelper
