#include "server/services/ChannelStandIns.h"

#include <openssl/crypto.h>

#include <nlohmann/json.hpp>

#include "common/bytes/TextCodes.h"
#include "common/config/ConfigManager.h"
#include "common/core/Format.h"
#include "common/crypto/Hash.h"
#include "common/crypto/SecureRandom.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/timers/ServerTimestamp.h"
#include "server/core/Store.h"

namespace server {
namespace {

// A channel's account id is its own, but it becomes part of a stored name and of the texts that are signed.
constexpr size_t LongestChannelAccount = 64;

struct ChannelAccount {
  std::string Account;
};
RECORD(ChannelAccount, Account);

struct PaymentProof {
  std::string Order;
  std::string Sign;
};

struct PellorOrder {
  std::string appid, partnerid, prepayid, package, noncestr, timestamp, sign;
};

struct AliPayOrder {
  bool IsSandbox{};
  std::string OrderInfo;
};

template <class Proof>
std::optional<Proof> Parsed(std::string_view text) {
  try {
    return ParseJson<Proof>(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsPrintable(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

JSON_RECORD(ChannelStandIn::Member, Level, Super, Year);
JSON_RECORD(ChannelStandIn, Channel, Key, Members, Names);
JSON_RECORD(PaymentProof, Order, Sign);
JSON_RECORD(PellorOrder, appid, partnerid, prepayid, package, noncestr, timestamp, sign);
JSON_RECORD(AliPayOrder, IsSandbox, OrderInfo);

const ChannelStandIn* ChannelStandIn::For(int32_t platformId) {
  const auto& table =
      ConfigManager::Instance().Get<Dictionary<std::string, ChannelStandIn>>("Server/ChannelStandIns.json");
  const ChannelStandIn* standIn = table->Find(std::to_string(platformId));
  return standIn && !standIn->Key.empty() ? standIn : nullptr;
}

std::string ChannelStandIn::Sign(std::string_view text) const {
  return HexConvert::ToString(Base64::Decode(Hash::HmacSha1(text, Key)));
}

bool ChannelStandIn::Verifies(std::string_view text, std::string_view signature) const {
  const std::string expected = Sign(text);
  return signature.size() == expected.size() && CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

bool ChannelStandIn::Vouches(int32_t platformId, models::AccountType type, std::string_view account,
                             std::string_view proof) const {
  if (account.empty() || account.size() > LongestChannelAccount || !IsPrintable(account)) return false;
  std::string signature(proof);
  if (const auto parsed = nlohmann::ordered_json::parse(proof, nullptr, false); parsed.is_object()) {
    const auto member = parsed.contains("Sign") ? parsed.find("Sign") : parsed.find("Flag");
    signature = member != parsed.end() && member->is_string() ? member->get<std::string>() : "";
  }
  return Verifies(Format("login\n{0}\n{1}\n{2}", platformId, static_cast<int32_t>(type), account), signature);
}

std::optional<std::string> ChannelStandIn::PaidOrder(int32_t platformId, std::string_view proof) const {
  const auto parsed = Parsed<PaymentProof>(proof);
  if (!parsed || !Proves(platformId, parsed->Order, parsed->Sign)) return std::nullopt;
  return parsed->Order;
}

bool ChannelStandIn::Proves(int32_t platformId, std::string_view order, std::string_view signature) const {
  return !order.empty() && IsPrintable(order) && Verifies(Format("paid\n{0}\n{1}", platformId, order), signature);
}

std::string ChannelStandIn::OrderData(int32_t platformId, models::PayChannel payChannel, const std::string& order,
                                      int32_t price) const {
  const std::string sign = Sign(Format("order\n{0}\n{1}", platformId, order));
  switch (payChannel) {
    case models::PayChannel::Pellor:
      return ToJsonText(PellorOrder{.appid = Channel,
                                    .partnerid = std::to_string(platformId),
                                    .prepayid = order,
                                    .package = "Sign=" + Channel,
                                    .noncestr = HexConvert::ToString(SecureRandomBytes(8)),
                                    .timestamp = std::to_string(ServerTimestamp::Instance().Now()),
                                    .sign = sign});
    case models::PayChannel::AliPay:
      return ToJsonText(
          AliPayOrder{.IsSandbox = true,
                      .OrderInfo = Format("out_trade_no={0}&total_amount={1}.{2:D2}&seller={3}&sign={4}", order,
                                          price / 100, price % 100, RFC3986Encoder::Encode(Channel), sign)});
    default:
      return order;
  }
}

void ChannelAccounts::Keep(int32_t userId, const std::string& channelAccount) {
  Store::Instance().Save("ChannelAccount", std::to_string(userId), ChannelAccount{channelAccount});
}

std::string ChannelAccounts::Of(int32_t userId) {
  const auto kept = Store::Instance().Load<ChannelAccount>("ChannelAccount", std::to_string(userId));
  return kept ? kept->Account : "";
}

std::string ChannelAccountName(models::AccountType type, std::string_view channelAccount) {
  return Format("{0}:{1}", static_cast<int32_t>(type), channelAccount);
}

}  // namespace server
