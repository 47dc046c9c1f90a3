#pragma once

#include "common/core/Strings.h"

namespace models::Telephone {

// A phone account is its nation code, an underscore and its number.
struct Parsed {
  std::string NationCode;
  std::string Mobile;
  bool IsValid{};
};

std::string Make(std::string_view nationCode, std::string_view mobile);
// The two parts are also given when they are not valid.
Parsed Parse(std::string_view account);
// As a player reads it, "+86 13800138000"; empty for an account that is not a valid phone's.
std::string Readable(std::string_view account);

bool CheckNationCode(std::string_view nationCode);
// Takes the decimal digits of any script.
bool CheckMobile(std::string_view mobile);

}  // namespace models::Telephone
