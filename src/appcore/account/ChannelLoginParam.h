#pragma once

#include <string>

#include "models/general/AccountEnums.h"

namespace appcore {

// What a phone's native layer says when a sign-in channel has signed an account in, or linked it.
struct ChannelLoginParam {
  bool Bind{};
  bool Success{};
  models::AccountType AccountType{};
  std::string Account;
  std::string RawRequest;  // the channel's proof, which the server checks
};

}  // namespace appcore
