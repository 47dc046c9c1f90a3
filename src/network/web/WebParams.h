#pragma once

#include "common/bytes/TextCodes.h"
#include "network/web/NameValueCollection.h"

namespace network {

namespace UrlHelper {

// RFC 3986 percent-encoding.
inline std::string UrlEncode(std::string_view value, CaseOption option) {
  return RFC3986Encoder::Encode(value, option);
}

// Undoes "%hh" and "%uhhhh"; an escape that is not well formed stays as written.
std::string UrlDecode(std::string_view value);

// The encoding of web forms, in which a space is "+".
std::string FormEncode(std::string_view value);
std::string FormDecode(std::string_view value);

// Whether the address is one of validated TLS, whatever the letter case of its scheme.
bool IsHttps(std::string_view url);

}  // namespace UrlHelper

// Texts of the form key=value&key=value. Only the values are ever encoded.
namespace WebParams {

using ValueCodec = std::function<std::string(std::string_view)>;

std::string Make(const SortedParams& keyValues, const ValueCodec& valueEncode = {});
std::string Make(const SortedParams& keyValues, bool encodeValue);

// Skips a piece without "=" and drops what follows a second one. Of two equal keys the later wins.
SortedParams Parse(std::string_view text, const ValueCodec& valueDecode = {});
SortedParams Parse(std::string_view text, bool decodeValue);

}  // namespace WebParams
}  // namespace network
