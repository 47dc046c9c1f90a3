/*
 * Fills numbered placeholders in a format string and lays out numbers by their specifiers.
 * `FormatList` walks the format once, copies plain text and hands the inside of each placeholder
 * to `FillPlaceholder`, which picks the argument, asks it for its text and pads that. Numbers
 * arrive in `FormatInteger` or `FormatReal`; apart from hex, empty specifiers and non-finite
 * values, both turn the specifier into a `NumberStyle` and meet in `LayOut`, which works on the
 * digits as text.
 */
#include "common/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "common/core/Errors.h"
#include "common/core/Strings.h"

namespace common {
namespace {

// A precision may reach this bound, but a width must stay below it: `FillPlaceholder` uses the
// value itself to mark a width it could not read.
constexpr int MaxWidth = 1000;

// How a number is laid out, whichever kind of specifier asked for it.
struct NumberStyle {
  size_t MinWholeDigits = 1;
  size_t MinDecimals = 0;
  size_t MaxDecimals = 0;
  bool Grouped = false;
  bool Percent = false;
};

[[noreturn]] void ThrowBadFormat(std::string_view format) { throw FormatError(fmt::format("Bad format: {}", format)); }

size_t PrecisionOf(std::string_view specifier, int fallback) {
  const int precision = specifier.size() == 1 ? fallback : ParseInt32(specifier.substr(1)).value_or(-1);
  if (precision < 0 || precision > MaxWidth) ThrowBadFormat(specifier);
  return static_cast<size_t>(precision);
}

// Counts characters, whatever their order: "#,0.0#" gives one whole digit at least, one to two
// decimals, and grouping.
NumberStyle StyleOfPicture(std::string_view picture) {
  if (picture.find_first_not_of("0#.,%") != picture.npos) ThrowBadFormat(picture);
  const size_t dot = std::min(picture.find('.'), picture.size());
  const auto count = [](std::string_view text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
  };
  const std::string_view whole = picture.substr(0, dot), decimals = picture.substr(dot);
  return {count(whole, '0'), count(decimals, '0'), count(decimals, '0') + count(decimals, '#'), count(whole, ',') > 0,
          picture.ends_with('%')};
}

NumberStyle StyleOf(std::string_view specifier) {
  // Needs a specifier that is not empty, so both callers handle the empty one first. An unknown
  // letter falls through to the picture check, which throws.
  const char kind = ToUpper(specifier).front();
  if (kind == 'D') return {.MinWholeDigits = PrecisionOf(specifier, 1)};
  if (kind != 'F' && kind != 'N' && kind != 'P') return StyleOfPicture(specifier);
  const size_t decimals = PrecisionOf(specifier, 2);
  return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = kind == 'N', .Percent = kind == 'P'};
}

// `digits` is the magnitude with exactly the style's most decimals.
std::string LayOut(bool negative, const std::string& digits, const NumberStyle& style) {
  const size_t dot = std::min(digits.find('.'), digits.size());
  std::string whole = digits.substr(0, dot), decimals = digits.substr(std::min(dot + 1, digits.size()));
  // When all decimals are zeros, or there are none, the search gives npos and adding 1 wraps to 0,
  // so only the style's least decimals remain: "50" with least 0 becomes "5", "00" becomes "".
  decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.MinDecimals), '0');
  if (whole.size() < style.MinWholeDigits) whole.insert(0, style.MinWholeDigits - whole.size(), '0');
  // The index is signed, so a short number ends the loop at once. "1234567" takes commas at 4,
  // then at 1: "1,234,567".
  for (auto at = std::ssize(whole) - 3; style.Grouped && at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
  // Judged on the rounded digits, so -0.001 under "F2" gives "0.00" without a minus.
  const bool zero = digits.find_first_not_of("0.") == digits.npos;
  return fmt::format("{}{}{}{}{}", negative && !zero ? "-" : "", whole, decimals.empty() ? "" : ".", decimals,
                     style.Percent ? "%" : "");
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The colon is cut off first, so that a comma inside a picture, as in "0:#,0", is not read as a
  // width.
  const size_t colon = std::min(placeholder.find(':'), placeholder.size());
  const auto fields = Split(placeholder.substr(0, colon), ',');
  const int index = ParseInt32(fields[0]).value_or(-1);
  const int width = fields.size() > 1 ? ParseInt32(fields[1]).value_or(MaxWidth) : 0;
  if (index < 0 || index >= std::ssize(arguments) || width >= MaxWidth || width <= -MaxWidth) {
    ThrowBadFormat(fmt::format("{{{}}} with {} arguments", placeholder, arguments.size()));
  }
  const std::string text =
      arguments[static_cast<size_t>(index)].ToString(placeholder.substr(std::min(colon + 1, placeholder.size())));
  const std::string padding(static_cast<size_t>(std::max(0, std::abs(width) - Utf16Length(text))), ' ');
  // A negative width aligns left; longer text is never cut.
  return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string detail::FormatInteger(bool negative, uint64_t magnitude, std::string_view specifier) {
  if (specifier.empty()) return fmt::format("{}{}", negative ? "-" : "", magnitude);
  if (specifier.front() == 'x' || specifier.front() == 'X') {
    const std::string hex = fmt::format("{}{:0{}x}", negative ? "-" : "", magnitude, PrecisionOf(specifier, 1));
    return specifier.front() == 'X' ? ToUpper(hex) : hex;
  }
  const NumberStyle style = StyleOf(specifier);
  // Two zeros multiply by 100 without overflowing; zero itself is left out, or it would read
  // "000".
  return LayOut(negative, std::to_string(magnitude) + (style.Percent && magnitude != 0 ? "00" : ""), style);
}

std::string detail::FormatReal(double value, bool single, std::string_view specifier) {
  if (specifier.empty() || !std::isfinite(value)) {
    return single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
  }
  const NumberStyle style = StyleOf(specifier);
  return LayOut(value < 0, fmt::format("{:.{}f}", std::abs(value) * (style.Percent ? 100 : 1), style.MaxDecimals),
                style);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::string_view rest = format; !rest.empty();) {
    const size_t brace = std::min(rest.find_first_of("{}"), rest.size());
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      rest.remove_prefix(2);
    } else if (!rest.empty()) {
      const size_t end = rest.find('}');
      // Catches a lone "}" (0) and an unclosed "{" (npos).
      if (end == 0 || end == rest.npos) ThrowBadFormat(format);
      text += FillPlaceholder(rest.substr(1, end - 1), arguments);
      rest.remove_prefix(end + 1);
    }
  }
  return text;
}

}  // namespace common
