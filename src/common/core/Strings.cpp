/*
 * Handles UTF-8 text: trimming, splitting, ASCII letter case, number parsing and measuring in
 * UTF-16 units. The functions that walk characters advance by the length that `Utf8CharacterAt`
 * gives, and differ in how they take its 0 for a malformed start: `IsUtf8` and `EveryCharacter`
 * fail, `Utf16Length` counts one unit and moves on a byte, and `Utf16Prefix` stops there.
 */
#include "common/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace common {
namespace {

// Bytes of multi-byte characters lie outside A to Z and pass unchanged, so mapping keeps UTF-8
// intact and the length the same.
char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string MapLetters(std::string_view text, char (*map)(char)) {
  std::string mapped(text);
  std::transform(mapped.begin(), mapped.end(), mapped.begin(), map);
  return mapped;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and is thereby refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The second test refuses trailing characters, as in "12a"; the first covers empty text and
  // numbers out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view blank = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blank);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// Gives one piece more than there are separators, so the result is never empty: "" yields one
// empty piece. `FillPlaceholder` relies on this.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses rather than contents, so an empty first piece still gets its separator
    // after it.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 forever, so it leaves the text as it is. Replacements are not
  // searched again: "aa" to "a" turns "aaa" into "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

std::string ToLower(std::string_view text) { return MapLetters(text, LowerOf); }
std::string ToUpper(std::string_view text) { return MapLetters(text, UpperOf); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return LowerOf(x) == LowerOf(y); });
}

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

// Reads the first byte unchecked, so the text must not be empty.
size_t Utf8CharacterAt(std::string_view text) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  const uint8_t first = byte(0);
  if (first < 0x80) return 1;
  // The second byte's range depends on the first, which rules out overlong forms, surrogates and too high a value.
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test must come first, as it keeps the reads here and in the loop inside the text.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t at = 2; at < length; ++at)
    if ((byte(at) & 0xC0) != 0x80) return 0;
  return length;
}

// Checks nothing itself. For the bytes E2 82 AC the mask is 0x0F, and 2, 0x02 and 0x2C combine to
// 0x20AC.
char32_t Utf8Decode(std::string_view character) {
  const auto byte = [&](size_t at) { return static_cast<char32_t>(static_cast<uint8_t>(character[at])); };
  // The first byte keeps the bits below its length's mark, and each after it six.
  char32_t c = character.size() == 1 ? byte(0) : byte(0) & (0x7F >> character.size());
  for (size_t at = 1; at < character.size(); ++at) c = c << 6 | (byte(at) & 0x3F);
  return c;
}

// Characters ahead of a malformed byte have already been visited when this returns false.
bool EveryCharacter(std::string_view text, FunctionRef<bool(char32_t)> visit) {
  for (size_t length; !text.empty(); text.remove_prefix(length)) {
    if ((length = Utf8CharacterAt(text)) == 0 || !visit(Utf8Decode(text.substr(0, length)))) return false;
  }
  return true;
}

bool IsUtf8(std::string_view text) {
  for (size_t length; !text.empty(); text.remove_prefix(length))
    if ((length = Utf8CharacterAt(text)) == 0) return false;
  return true;
}

int32_t Utf16Length(std::string_view text) {
  int64_t units = 0;
  // Steps at least one byte, or a malformed one would hold the loop in place.
  for (size_t length; !text.empty(); text.remove_prefix(std::max<size_t>(length, 1)))
    units += (length = Utf8CharacterAt(text)) == 4 ? 2 : 1;
  return static_cast<int32_t>(std::min<int64_t>(units, std::numeric_limits<int32_t>::max()));
}

std::string_view Utf16Prefix(std::string_view text, int32_t units) {
  size_t end = 0;
  for (size_t length; end < text.size(); end += length) {
    length = Utf8CharacterAt(text.substr(end));
    // Leaves before `end` moves, so a character that does not fit is dropped whole: with 2 units,
    // "a" and a four-byte character give "a".
    if (length == 0 || (units -= length == 4 ? 2 : 1) < 0) break;
  }
  return text.substr(0, end);
}

}  // namespace common
