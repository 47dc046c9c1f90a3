#pragma once

#include <algorithm>
#include <cstdint>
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

// What the rules for minors let one pay, in whole units of money: a payment at a time, and in a calendar month. Under 8
// nothing at all; the client tells these figures and the server holds a payment to them.
struct MinorsLimits {
  int32_t Single{};
  int32_t Monthly{};
};
inline constexpr int32_t YoungestPayingAge = 8;
inline MinorsLimits MinorsPaymentLimits(int32_t age) {
  if (age < YoungestPayingAge) return {};
  return age < 16 ? MinorsLimits{50, 200} : MinorsLimits{100, 400};
}

}  // namespace models::AgeHelper
