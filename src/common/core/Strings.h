#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/FunctionRef.h"
#include "common/core/Namespaces.h"

// All text is UTF-8. Letter case and white space mean those of ASCII.
namespace common {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::string_view Trim(std::string_view text);
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text, but for white space around it, must be the number.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Whether the text is well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate and
// nothing above U+10FFFF.
bool IsUtf8(std::string_view text);
// The length in bytes of the well-formed character at the start of the text, or 0 for none.
size_t Utf8CharacterAt(std::string_view text);
// The code point of a well-formed character, given as the bytes that `Utf8CharacterAt` measured.
char32_t Utf8Decode(std::string_view character);
// Calls `visit` with the code point of each character of a well-formed text, until it returns false; gives whether it
// never did, and false for a text that is not well-formed.
bool EveryCharacter(std::string_view text, FunctionRef<bool(char32_t)> visit);
// The length in UTF-16 units, as Qt's texts count it: two for a character outside the BMP. A byte that starts no
// well-formed character counts one, as the mark that stands for it would.
int32_t Utf16Length(std::string_view text);
// The longest start of the text that is well-formed, has at most that many units and splits no character.
std::string_view Utf16Prefix(std::string_view text, int32_t units);

}  // namespace common
