#pragma once

#include "common/core/time/TimeSpan.h"

namespace common {

enum class DateTimeKind : int32_t { Unspecified, Utc, Local };

enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a calendar and clock, in ticks of 100 ns since the start of year 1; always within years 1 to 9999.
// Comparing and subtracting look at the ticks alone, whatever the kinds.
class DateTime {
 public:
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  DateTime() = default;
  // Ticks outside the range become its nearest end.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  static int32_t DaysInMonth(int year, int month);
  // Reads ISO 8601; a space may stand for the T. "Z" gives UTC, an offset local time, neither an unmarked time.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return m_ticks; }
  DateTimeKind Kind() const { return m_kind; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t Hour() const { return TimeOfDay().Hours(); }
  int32_t Minute() const { return TimeOfDay().Minutes(); }
  int32_t Second() const { return TimeOfDay().Seconds(); }
  int32_t Millisecond() const { return TimeOfDay().Milliseconds(); }
  common::DayOfWeek DayOfWeek() const { return common::DayOfWeek((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
  TimeSpan TimeOfDay() const { return {m_ticks % TimeSpan::TicksPerDay}; }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;

  // An unmarked time is taken to be of the other kind.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The pattern has y, M, d, H, h, m, s and f, repeated for width; `\` quotes a letter. Without one: ISO 8601.
  std::string ToString(std::string_view pattern = {}) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {m_ticks - other.m_ticks}; }
  bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
  auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

 private:
  int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace common
