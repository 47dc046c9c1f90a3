#pragma once

#include <string>

#include "common/bytes/TextCodes.h"

// Digests, in hexadecimal unless said otherwise.
namespace common::Hash {

std::string Md5(ByteSpan bytes, CaseOption option = CaseOption::Lower);
std::string Md5(std::string_view text, CaseOption option = CaseOption::Lower);
// The middle 16 digits of the MD5.
std::string Md5Short(std::string_view text, CaseOption option = CaseOption::Lower);
std::string Sha256(ByteSpan bytes, CaseOption option = CaseOption::Lower);
std::string Sha256(std::string_view text, CaseOption option = CaseOption::Lower);
// In Base64.
std::string HmacSha1(std::string_view data, std::string_view key);

}  // namespace common::Hash
