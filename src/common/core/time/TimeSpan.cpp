/*
 * Makes spans from fractional counts or text, and writes them as text. Signs and days are handled
 * here, because the shared helper `ParseTimeOfDay` reads no more than one day's time.
 */
#include "common/core/time/TimeSpan.h"

#include <algorithm>
#include <cmath>

#include "common/core/Strings.h"
#include "common/core/time/TimePattern.h"

namespace common {

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
  // NaN passes through a clamp unchanged and has no integer value, so it is turned into an empty
  // span first.
  if (std::isnan(count)) return {};
  // Half the 64-bit range lets two results be added without overflow; the one unit less leaves
  // room for the fraction.
  const auto limit = static_cast<double>(INT64_MAX / 2 / ticksPerUnit - 1);
  double whole = 0;
  // Whole units are multiplied as integers, so that large counts lose no ticks to rounding. 1.5 s
  // is 10,000,000 plus 5,000,000 ticks.
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return {static_cast<int64_t>(whole) * ticksPerUnit + std::llround(fraction * static_cast<double>(ticksPerUnit))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  int32_t days = 0;
  // A dot ahead of the first colon ends the days, as in "1.02:00:00"; in "02:00:00.5" it starts
  // the fraction and is left for the helper.
  if (const size_t dot = text.find('.'); dot < text.find(':')) {
    days = ParseInt32(text.substr(0, dot)).value_or(-1);
    text.remove_prefix(dot + 1);
  }
  const auto time = detail::ParseTimeOfDay(text);
  if (days < 0 || !time) return std::nullopt;
  const TimeSpan span = FromDays(days) + TimeSpan{*time};
  return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  if (pattern.empty()) {
    // The fields below are written without sign, so a minus goes in front once: -90 minutes is
    // "-01:30:00".
    return (Ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") + detail::ShortestFraction(Ticks);
  }
  return detail::FillTimePattern(pattern, Ticks, [this](char letter, size_t) -> std::optional<int> {
    switch (letter) {
      case 'd':
        return std::abs(Days());
      case 'h':
        return std::abs(Hours());
      case 'm':
        return std::abs(Minutes());
      case 's':
        return std::abs(Seconds());
      default:
        return std::nullopt;
    }
  });
}

}  // namespace common
