#pragma once

#include <optional>

#include "common/records/Record.h"
#include "models/account/AccountEnums.h"
#include "models/economy/Goods.h"

namespace server {

// A publishing channel that this server plays the part of, for one platform id. It shares a key with the channel's
// side of the client (in tests, a fake of it), and so checks what the channel vouches for and signs what the channel
// would hand out. The package names none, so that no sign-in through a channel and no channel's payment is trusted.
//
// Every signature is the HMAC-SHA1 of a text of lines, in lower-case hexadecimal:
//   a sign-in or binding  {"Account": A, "Sign": sign("login\n{platform id}\n{account type}\n{A}")}
//   a payment             {"Order": N, "Sign": sign("paid\n{platform id}\n{N}")}, as a receipt or as a notice
//   the order data        carries sign("order\n{platform id}\n{N}"), for the channel's side to check
struct ChannelStandIn {
  std::string Channel;  // its name, which the order data carries
  std::string Key;      // a secret: never logged, never sent

  // None for a platform that the table does not name.
  static const ChannelStandIn* For(int32_t platformId);

  std::string Sign(std::string_view text) const;
  bool Verifies(std::string_view text, std::string_view signature) const;

  // The channel's account id that a sign-in or binding proves, or none.
  std::optional<std::string> VouchedAccount(int32_t platformId, models::AccountType type, std::string_view proof) const;
  // The order number that a payment proves, or none.
  std::optional<std::string> PaidOrder(int32_t platformId, std::string_view proof) const;
  bool Proves(int32_t platformId, std::string_view order, std::string_view signature) const;
  // What the channel's payment service is handed to pay that order through that pay channel.
  std::string OrderData(int32_t platformId, models::PayChannel payChannel, const std::string& order,
                        int32_t price) const;
};

// The stored name of an account that a channel supplies. No account of the game's own has a ':' in its name.
std::string ChannelAccountName(models::AccountType type, std::string_view channelAccount);

}  // namespace server
