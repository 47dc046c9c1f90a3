#pragma once

#include <string>
#include <string_view>

// The rules on header lines that the HTTP client and server share.
namespace network::HttpHeaders {

// Throws std::invalid_argument for a name or value that would break out of its line.
void Check(std::string_view name, std::string_view value);

// The charset that a Content-Type names, in lower case; UTF-8 when it names none.
std::string CharsetOf(std::string_view contentType);

}  // namespace network::HttpHeaders
