#pragma once

#include <optional>

#include "common/records/Record.h"
#include "models/economy/Goods.h"
#include "models/general/AccountEnums.h"

namespace server {

// A publishing channel that this server plays the part of, for one platform id. It shares a key with the channel's
// side of the client (in tests, a fake of it), and so checks what the channel vouches for and signs what the channel
// would hand out. The package names none, so that no sign-in through a channel and no channel's payment is trusted.
//
// Every signature is the HMAC-SHA1 of a text of lines, in lower-case hexadecimal:
//   a sign-in or binding  sign("login\n{platform id}\n{account type}\n{A}") for the account A that the request
//                         names, as the whole proof or as its member "Sign" (a portal's launch string: "Flag")
//   a payment             {"Order": N, "Sign": sign("paid\n{platform id}\n{N}")}, as a receipt or as a notice
//   the order data        carries sign("order\n{platform id}\n{N}"), for the channel's side to check
struct ChannelStandIn {
  // What a portal's hall says of a member, by the member's account.
  struct Member {
    int32_t Level{};
    bool Super{};
    bool Year{};
  };

  std::string Channel;  // its name, which the order data carries
  std::string Key;      // a secret: never logged, never sent
  Dictionary<std::string, Member> Members;
  // What a portal's hall calls its users, by account. A new player of the hall takes that name.
  Dictionary<std::string, std::string> Names;

  // None for a platform that the table does not name.
  static const ChannelStandIn* For(int32_t platformId);

  std::string Sign(std::string_view text) const;
  bool Verifies(std::string_view text, std::string_view signature) const;

  // Whether the proof of a sign-in or binding vouches for that account.
  bool Vouches(int32_t platformId, models::AccountType type, std::string_view account, std::string_view proof) const;
  // The order number that a payment proves, or none.
  std::optional<std::string> PaidOrder(int32_t platformId, std::string_view proof) const;
  bool Proves(int32_t platformId, std::string_view order, std::string_view signature) const;
  // What the channel's payment service is handed to pay that order through that pay channel.
  std::string OrderData(int32_t platformId, models::PayChannel payChannel, const std::string& order,
                        int32_t price) const;
};

// Which channel account each user signed in or linked with last, for the channel's own services.
struct ChannelAccounts {
  static void Keep(int32_t userId, const std::string& channelAccount);
  // Empty for a user without one.
  static std::string Of(int32_t userId);
};

// The stored name of an account that a channel supplies. No account of the game's own has a ':' in its name.
std::string ChannelAccountName(models::AccountType type, std::string_view channelAccount);

}  // namespace server
