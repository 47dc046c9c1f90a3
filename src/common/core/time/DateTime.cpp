/*
 * Converts between a single tick count and calendar fields, text and time zones. The date comes
 * from the whole days in the ticks, by way of chrono's calendar, and the time of day from the
 * remainder; no field is stored. Impossible fields are refused by `TicksOfDate` and the field
 * constructor, whereas arithmetic ends in the tick constructor, which clamps. Local offsets come
 * from the system's zone rules for the instant in question.
 */
#include "common/core/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "common/core/Enum.h"
#include "common/core/Strings.h"
#include "common/core/time/Clock.h"
#include "common/core/time/TimePattern.h"

namespace common {
namespace {

namespace chrono = std::chrono;

// The days from 0001-01-01 to 1970-01-01, 719,162, which shift chrono's day count to that of the
// ticks.
constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

chrono::year_month_day CalendarDate(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

// The month is checked before `DaysInMonth` is asked, as that needs a real month. 29 February 2023
// gives nothing, because that month has 28 days.
std::optional<int64_t> TicksOfDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
  const chrono::sys_days date = chrono::year(year) / month / day;
  return (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay;
}

// Seconds to add to UTC at that instant, daylight saving included, as ticks. An instant the system
// cannot convert counts as UTC.
int64_t LocalOffsetAt(int64_t utcTicks) {
  const time_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
  tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0;
}

std::string ZoneSuffix(DateTime time) {
  if (time.Kind() != DateTimeKind::Local) return time.Kind() == DateTimeKind::Utc ? "Z" : "";
  // Subtraction ignores the kinds, so local minus universal ticks is the zone's offset. The sign
  // is written separately because `TimeSpan` prints its fields without one.
  const TimeSpan offset = time - time.ToUniversalTime();
  return (offset.Ticks < 0 ? "-" : "+") + offset.ToString("hh:mm");
}

}  // namespace

ENUM_NAMES(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
  const auto date = TicksOfDate(year, month, day);
  // The minimum catches a negative value in whichever of the three it stands. A leap second, 60,
  // is refused too.
  if (!date || std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) {
    throw std::out_of_range("There is no such date or time.");
  }
  m_ticks = *date + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UtcNow() { return UnixEpoch() + Clock::SinceUnixEpoch(); }

int32_t DateTime::DaysInMonth(int year, int month) {
  return static_cast<int32_t>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  const size_t dateEnd = std::min(text.find_first_of("T "), text.size());
  const auto fields = Split(ReplaceAll(text.substr(0, dateEnd), "/", "-"), '-');
  if (fields.size() != 3) return std::nullopt;
  // A field that is no number becomes 0, which `TicksOfDate` refuses as year, month or day alike.
  const auto field = [&](size_t i) { return ParseInt32(fields[i]).value_or(0); };
  const auto date = TicksOfDate(field(0), field(1), field(2));
  if (!date) return std::nullopt;
  if (dateEnd == text.size()) return DateTime(*date);

  text.remove_prefix(dateEnd + 1);
  // The zone is sought only after the date has been cut off, or the dashes of the date would pass
  // for the sign of an offset.
  const size_t timeEnd = std::min(text.find_first_of("Z+-"), text.size());
  const auto time = detail::ParseTimeOfDay(text.substr(0, timeEnd));
  if (!time) return std::nullopt;
  const std::string_view zone = text.substr(timeEnd);
  if (zone.empty()) return DateTime(*date + *time);
  if (zone == "Z") return DateTime(*date + *time, DateTimeKind::Utc);

  const auto offset = detail::ParseTimeOfDay(zone.substr(1));
  // Refuses text such as "Z01:00", whose tail reads as a valid offset though no sign precedes it.
  if (!offset || zone.front() == 'Z') return std::nullopt;
  // An offset says how far the local time is ahead of UTC, so it is taken away: 12:00+02:00 is
  // 10:00 UTC. The result is then shown in this system's zone, not in the one of the text.
  return DateTime(*date + *time + (zone.front() == '-' ? *offset : -*offset), DateTimeKind::Utc).ToLocalTime();
}

int32_t DateTime::Year() const { return static_cast<int>(CalendarDate(m_ticks).year()); }
int32_t DateTime::Month() const { return static_cast<int32_t>(static_cast<unsigned>(CalendarDate(m_ticks).month())); }
int32_t DateTime::Day() const { return static_cast<int32_t>(static_cast<unsigned>(CalendarDate(m_ticks).day())); }

// Counts months from year 0, clamped to January of year 1 and December of 9999. 31 January 2024
// plus one month is 24,289, thus year 2024 and remainder 1, February, where day 31 becomes 29. The
// sum is made in 64 bits so that a huge count cannot overflow, and the time of day is added last
// to keep its fraction.
DateTime DateTime::AddMonths(int count) const {
  const auto months =
      static_cast<int>(std::clamp<int64_t>(Year() * int64_t{12} + Month() - 1 + count, 12, 9999 * 12 + 11));
  const int year = months / 12, month = months % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, m_kind) + TimeOfDay();
}

DateTime DateTime::ToUniversalTime() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  // The offset depends on the instant that is being sought; a first guess comes close enough to find it.
  return DateTime(m_ticks - LocalOffsetAt(m_ticks - LocalOffsetAt(m_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  return m_kind == DateTimeKind::Local ? *this : DateTime(m_ticks + LocalOffsetAt(m_ticks), DateTimeKind::Local);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The span is clamped before the addition: two values of at most `MaxTicks` fit in 64 bits, so
  // the constructor gets a true sum to clamp.
  return DateTime(m_ticks + std::clamp(span.Ticks, -MaxTicks, MaxTicks), m_kind);
}

std::string DateTime::ToString(std::string_view pattern) const {
  // Calls itself with a fixed pattern, in which T is no field and is copied as it stands.
  if (pattern.empty()) return ToString("yyyy-MM-ddTHH:mm:ss") + detail::ShortestFraction(m_ticks) + ZoneSuffix(*this);
  return detail::FillTimePattern(pattern, m_ticks, [this](char letter, size_t width) -> std::optional<int> {
    switch (letter) {
      case 'y':
        return width <= 2 ? Year() % 100 : Year();
      case 'M':
        return Month();
      case 'd':
        return Day();
      case 'H':
        return Hour();
      case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return (Hour() + 11) % 12 + 1;
      case 'm':
        return Minute();
      case 's':
        return Second();
      default:
        return std::nullopt;
    }
  });
}

}  // namespace common
