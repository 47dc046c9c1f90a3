#pragma once

#include <string>

#include "common/bytes/Bytes.h"

// Ways to write bytes and numbers as text.
namespace common {

// The letter case of hexadecimal digits.
enum class CaseOption : int32_t { Lower = 0, Upper = 1 };

namespace HexConvert {
std::string ToString(ByteSpan bytes, CaseOption option = CaseOption::Lower);
// Throws std::invalid_argument unless the text is pairs of hexadecimal digits.
Bytes FromString(std::string_view text);
}  // namespace HexConvert

namespace Base36 {
inline constexpr std::string_view CharList = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// 0 gives the empty text; a negative number throws std::out_of_range.
std::string Encode(int64_t input);
// Takes any typed text, in either case: the sum wraps, and a foreign character counts as -1.
int64_t Decode(std::string_view text);
}  // namespace Base36

namespace Base64 {
std::string Encode(ByteSpan bytes);
// Ignores white space; throws std::invalid_argument for anything else that is not padded Base64.
Bytes Decode(std::string_view text);
}  // namespace Base64

namespace RFC3986Encoder {
// Percent-encodes every byte but the unreserved characters.
std::string Encode(std::string_view input, CaseOption option = CaseOption::Upper);
}  // namespace RFC3986Encoder

}  // namespace common
