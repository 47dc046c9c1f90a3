/*
 * Walks a pattern run by run to write a time, and reads one back from text. The caller's `field`
 * supplies the numbers, while fractions are worked out here from the ticks, so that dates and
 * spans share the same rules.
 */
#include "common/core/time/TimePattern.h"

#include <fmt/format.h>

#include "common/core/Strings.h"
#include "common/core/time/TimeSpan.h"

namespace common::detail {
namespace {

constexpr size_t FractionDigits = 7;

// The remainder of negative ticks is negative, hence the absolute value. Half a second gives
// "5000000".
std::string Fraction(int64_t ticks) { return fmt::format("{:07}", std::abs(ticks % TimeSpan::TicksPerSecond)); }

}  // namespace

std::string FillTimePattern(std::string_view pattern, int64_t ticks,
                            FunctionRef<std::optional<int>(char, size_t)> field) {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
    // Takes two characters however long the run of backslashes is, so a doubled one yields a
    // single one.
    if (letter == '\\' && pattern.size() > 1) {
      text += pattern[1];
      run = 2;
    } else if (letter == 'f') {
      // Cuts and does not round: "fff" of 0.9996 s is "999". More than seven letters still give
      // seven digits.
      text += Fraction(ticks).substr(0, run);
    } else if (const auto number = field(letter, run)) {
      // The width only pads; a number with more digits than the run is written whole.
      text += fmt::format("{:0{}}", *number, run);
    } else {
      text.append(run, letter);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

std::string ShortestFraction(int64_t ticks) {
  std::string digits = Fraction(ticks);
  // When all digits are zeros the search returns `npos`, and adding 1 wraps it to 0, so everything
  // is erased.
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits.empty() ? digits : '.' + digits;
}

std::optional<int64_t> ParseTimeOfDay(std::string_view text) {
  const size_t dot = std::min(text.find('.'), text.size());
  std::string fraction(text.substr(std::min(dot + 1, text.size())));
  // Pads "5" to "5000000" and drops digits past the seventh, so the fraction is already a number
  // of ticks.
  fraction.resize(FractionDigits, '0');
  auto fields = Split(text.substr(0, dot), ':');
  if (fields.size() == 2) fields.emplace_back("0");
  if (fields.size() != 3) return std::nullopt;
  fields.push_back(fraction);

  constexpr int64_t limits[] = {24, 60, 60, TimeSpan::TicksPerSecond};
  int64_t ticks = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    // Unreadable text becomes -1 and fails the range check with the rest. Each step scales by the
    // limit of the next field: 01:30:00.5 becomes 90 minutes, 5,400 seconds, then 54,005,000,000
    // ticks.
    const int64_t number = ParseInt64(fields[i]).value_or(-1);
    if (number < 0 || number >= limits[i]) return std::nullopt;
    ticks = ticks * limits[i] + number;
  }
  return ticks;
}

}  // namespace common::detail
