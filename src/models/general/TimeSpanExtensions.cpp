/*
 * Turns a time span into short text by joining counts with unit words from the shared Language
 * instance.
 */
#include "models/general/TimeSpanExtensions.h"

#include "common/core/Format.h"
#include "models/general/Language.h"

namespace models::TimeSpanExtensions {

static std::string Piece(int32_t count, const std::string& unit) { return Format("{0}{1}", count, unit); }

std::string ToStringWithUnit(TimeSpan span, bool hasSecond, bool hasTotalMs) {
  const Language& words = Language::Instance();
  std::string text;
  if (span.Days() >= 1) text += Piece(span.Days(), words.Day);
  if (span.Hours() >= 1) text += Piece(span.Hours(), words.Hour);
  if (span.Minutes() >= 1) text += Piece(span.Minutes(), words.Minute);

  // A span of 40 seconds has no larger unit to show, so without seconds it yields a zero count of
  // minutes and not an empty string.
  if (!hasSecond) return text.empty() ? Piece(span.Minutes(), words.Minute) : text;
  const int32_t milliseconds = hasTotalMs ? span.Milliseconds() : 0;
  // Zero seconds are dropped only after a larger unit has been written, so a zero span still shows
  // its seconds.
  if (span.Seconds() < 1 && milliseconds < 1 && !text.empty()) return text;
  if (!hasTotalMs) return text + Piece(span.Seconds(), words.Second);
  // The milliseconds become a fraction: 5 seconds and 250 milliseconds print as 5.250.
  return text + Format("{0:F3}{1}", span.Seconds() + milliseconds / 1000.0, words.Second);
}

std::string ToStringTimeOutFormat(TimeSpan span) {
  const Language& words = Language::Instance();
  if (span.Days() >= 1) return Piece(span.Days(), words.Day) + Piece(span.Hours(), words.Hour);
  if (span.Hours() >= 1) return Piece(span.Hours(), words.Hour) + Piece(span.Minutes(), words.Minute);
  return Piece(span.Minutes(), words.Minute) + Piece(span.Seconds(), words.Second);
}

}  // namespace models::TimeSpanExtensions
