/*
 * Makes the signed texts that a channel gives to the server or the client, and checks the server's
 * signature on an order. Each signature is an HMAC-SHA1 under the shared `Key`, over lines that
 * begin with a purpose ("login", "paid" or "order") and the platform, so one made for a purpose
 * does not fit another. The server must build the same text byte for byte.
 */
#include "support/network/StandInChannel.h"

#include <nlohmann/json.hpp>

#include "common/bytes/TextCodes.h"
#include "common/core/Format.h"
#include "common/crypto/Hash.h"

namespace support {

using common::Format;

std::string StandInChannel::Table(const std::string& members, const std::string& names) const {
  // Both arguments are parsed so that they are nested as JSON values, not as quoted strings;
  // malformed text throws.
  const nlohmann::json entry{{"Channel", "Standin"},
                             {"Key", Key},
                             {"Members", nlohmann::json::parse(members)},
                             {"Names", nlohmann::json::parse(names)}};
  return nlohmann::json{{std::to_string(PlatformId), entry}}.dump();
}

std::string StandInChannel::Sign(const std::string& text) const {
  // The hash comes as Base64 text, so it is decoded to bytes before it is written as hex.
  return common::HexConvert::ToString(common::Base64::Decode(common::Hash::HmacSha1(text, Key)));
}

std::string StandInChannel::AccountSignature(models::AccountType type, const std::string& account) const {
  // The type goes in as its number: platform 7, type 2 and account "ann" sign "login\n7\n2\nann".
  return Sign(Format("login\n{0}\n{1}\n{2}", PlatformId, static_cast<int32_t>(type), account));
}

std::string StandInChannel::AccountProof(models::AccountType type, const std::string& account) const {
  return nlohmann::json{{"Account", account}, {"Sign", AccountSignature(type, account)}}.dump();
}

std::string StandInChannel::Receipt(const std::string& order) const {
  return nlohmann::json{{"Order", order}, {"Sign", Sign(Format("paid\n{0}\n{1}", PlatformId, order))}}.dump();
}

std::string StandInChannel::PaymentNotice(const std::string& order) const {
  return nlohmann::json{
      {"PlatformId", PlatformId}, {"Order", order}, {"Sign", Sign(Format("paid\n{0}\n{1}", PlatformId, order))}}
      .dump();
}

bool StandInChannel::SignedOrder(const std::string& order, const std::string& signature) const {
  // A receipt's signature fails here, as its text begins with "paid".
  return signature == Sign(Format("order\n{0}\n{1}", PlatformId, order));
}

}  // namespace support
