#pragma once

#include "common/core/Strings.h"

namespace models::InviteCode {

// For user ids of 0 and more.
std::string Encode(int32_t userId);
// The user id; none for a mistyped code. Letter case does not matter.
std::optional<int32_t> Decode(std::string_view code);

}  // namespace models::InviteCode
