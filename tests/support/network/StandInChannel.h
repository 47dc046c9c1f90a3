#pragma once

#include <string>

#include "models/general/AccountEnums.h"

namespace support {

// The channel's side of the server's stand-in for one platform: it signs what the channel vouches for, with the key
// that the server's table shares with it.
struct StandInChannel {
  int32_t PlatformId;
  std::string Key = "a key that only the channel and the server know";

  // The server's table, naming this channel; `members` are those of a portal's hall, and `names` what the hall calls
  // its users, as JSON by account.
  std::string Table(const std::string& members = "{}", const std::string& names = "{}") const;

  std::string Sign(const std::string& text) const;
  // What the channel hands over when it has signed an account in, or when a player has paid an order. A portal hands
  // over the bare signature, as the key of its launch string.
  std::string AccountSignature(models::AccountType type, const std::string& account) const;
  std::string AccountProof(models::AccountType type, const std::string& account) const;
  std::string Receipt(const std::string& order) const;
  // The notice that the channel posts to the server, as JSON.
  std::string PaymentNotice(const std::string& order) const;
  // Whether the order data that the server gave was signed for this order.
  bool SignedOrder(const std::string& order, const std::string& signature) const;
};

}  // namespace support
