#pragma once

#include <string>
#include <string_view>

// Text in a named character set, such as "iso-8859-1" or "utf-16le", to UTF-8 and back. Both directions throw
// `FormatError` for an unknown name, or for text that does not fit the set.
namespace common::Charset {

inline constexpr const char* Utf8 = "utf-8";

std::string Decode(std::string_view bytes, const std::string& charset);
std::string Encode(std::string_view text, const std::string& charset);

}  // namespace common::Charset
