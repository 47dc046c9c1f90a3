#include "models/account/InviteCode.h"

#include "common/bytes/TextCodes.h"

namespace models::InviteCode {

// The id's complement in the low half shows up typing errors.
static int64_t ValueOf(int32_t userId) { return int64_t{userId} << 32 | static_cast<uint32_t>(~userId); }

std::string Encode(int32_t userId) { return Base36::Encode(ValueOf(userId)); }

std::optional<int32_t> Decode(std::string_view code) {
  const int64_t value = Base36::Decode(code);
  const auto userId = static_cast<int32_t>(value >> 32);
  return userId >= 0 && value == ValueOf(userId) ? std::optional(userId) : std::nullopt;
}

}  // namespace models::InviteCode
