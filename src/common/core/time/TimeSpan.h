/*
 * Keeps a duration as one signed tick count and derives each unit from it by division. The
 * factories all pass through `FromUnits`, which limits their results, while the operators are
 * plain 64-bit arithmetic that relies on this headroom.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/Namespaces.h"

namespace common {

// A signed duration in ticks of 100 ns.
struct TimeSpan {
  // 10,000 ticks of 100 ns make a millisecond; the larger units are built on this one.
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  // The only data member, and public, so that `TimeSpan{ticks}` works without a constructor. A
  // private data member would take that away.
  int64_t Ticks = 0;

  // These saturate at about ±14,000 years, so that sums of numbers from the wire cannot overflow.
  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
  // Fractions count too: 0.5 gives 12 hours.
  static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }
  // Reads "[-][d.]hh:mm[:ss[.fffffff]]".
  static std::optional<TimeSpan> Parse(std::string_view text);

  // This and the parts below round toward zero and carry the sign of the span: -36 hours has -1
  // days and -12 hours.
  int32_t Days() const { return static_cast<int32_t>(Ticks / TicksPerDay); }
  int32_t Hours() const { return static_cast<int32_t>(Ticks / TicksPerHour % 24); }
  int32_t Minutes() const { return static_cast<int32_t>(Ticks / TicksPerMinute % 60); }
  int32_t Seconds() const { return static_cast<int32_t>(Ticks / TicksPerSecond % 60); }
  // The remainder is taken before the narrowing, as the milliseconds of a long span do not fit in
  // 32 bits.
  int32_t Milliseconds() const { return static_cast<int32_t>(Ticks / TicksPerMillisecond % 1000); }

  // The totals express the whole span in one unit, so 36 hours is 1.5 days here but 1 in `Days`. A
  // double holds ticks exactly up to 2^53, about 28 years; longer spans may be rounded.
  double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

  // The pattern has d, h, m, s and f, repeated for width; `\` quotes a letter. Without one: "[-][d.]hh:mm:ss[.f…]".
  std::string ToString(std::string_view pattern = {}) const;

  TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
  TimeSpan operator-() const { return {-Ticks}; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Also provides `==`. The order is that of the signed ticks, so a negative span is less than an
  // empty one.
  auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

 private:
  // Limits the count, then rounds to the nearest tick; NaN gives an empty span.
  static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
};

}  // namespace common
