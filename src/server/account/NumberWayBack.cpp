#include "server/account/NumberWayBack.h"

#include "common/core/Format.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/Telephone.h"
#include "models/general/EC.h"
#include "server/account/SmsCodes.h"
#include "server/core/Requests.h"
#include "server/core/Session.h"
#include "server/core/Store.h"

namespace server {
namespace {

// Long enough for an owner who is away to read the text and come back.
constexpr int64_t WayBackSeconds = 7 * 24 * 3'600;

// A number's way back, by the number's `AccountKeyOf`.
struct WayBack {
  int32_t UserId{};
  String To;             // the account's name now, by `AccountKeyOf`
  int64_t Until{};       // by `ServerTimestamp`, in seconds
  List<String> Devices;  // that the account knew when it left, but the one that moved it, by `DeviceKeyOf`
};

// The number's way back and the account that it leads to, while it lasts and the account still has it as its own.
struct Found {
  WayBack Way;
  StoredAccount Account;
};

std::optional<Found> Find(const std::string& number) {
  const std::string key = AccountKeyOf(number);
  auto way = Store::Instance().Load<WayBack>("WayBack", key);
  if (!way || ServerTimestamp::Instance().Now() >= way->Until) return std::nullopt;
  auto account = Store::Instance().Load<StoredAccount>("Account", way->To);
  if (!account || account->UserId != way->UserId || account->WayBack != key) return std::nullopt;
  return Found{std::move(*way), std::move(*account)};
}

// The account's own way back, while it lasts.
std::optional<WayBack> WayBackOf(const StoredAccount& account) {
  if (account.WayBack.empty()) return std::nullopt;
  auto way = Store::Instance().Load<WayBack>("WayBack", account.WayBack);
  if (!way || ServerTimestamp::Instance().Now() >= way->Until || way->UserId != account.UserId) return std::nullopt;
  return way;
}

}  // namespace

RECORD(WayBack, UserId, To, Until, Devices);

void RequireMayLeave(const StoredAccount& account, bool proved) {
  Require(proved || !WayBackOf(account), EC::InvalidOperation);
}

void LeaveWayBack(Session& mover, const std::string& left, bool proved, StoredAccount& account) {
  if (auto way = WayBackOf(account)) {
    way->To = AccountKeyOf(mover.Account);
    Store::Instance().Save("WayBack", account.WayBack, *way);
    return;
  }
  // One that has ended goes with the next move, unless another account has left that number since.
  if (!account.WayBack.empty()) {
    const auto ended = Store::Instance().Load<WayBack>("WayBack", account.WayBack);
    if (ended && ended->UserId == account.UserId) Store::Instance().Remove("WayBack", account.WayBack);
    account.WayBack.clear();
  }
  // A name that is not a number has nothing but its password to prove it.
  if (!proved && models::Telephone::Parse(left).IsValid) {
    WayBack way{.UserId = account.UserId,
                .To = AccountKeyOf(mover.Account),
                .Until = ServerTimestamp::Instance().Now() + WayBackSeconds,
                .Devices = account.Devices};
    std::erase(way.Devices, DeviceNamedBy(mover));
    account.WayBack = AccountKeyOf(left);
    Store::Instance().Save("WayBack", account.WayBack, way);
    SmsCodes::Text(left, Format("your account has moved to another number. If that was not you, reset its password "
                                "with this number within {0} days to take it back.",
                                WayBackSeconds / (24 * 3'600)));
  }
  SaveAccount(mover.Account, account);
}

bool HasWayBack(const std::string& number) { return Find(number).has_value(); }

std::optional<StoredAccount> TakeBack(const std::string& number) {
  auto found = Find(number);
  if (!found) return std::nullopt;
  Store::Instance().Remove("Account", found->Way.To);
  Store::Instance().Remove("WayBack", found->Account.WayBack);
  found->Account.WayBack.clear();
  return std::move(found->Account);
}

bool KnewAsItLeft(const std::string& number, const std::string& device) {
  const auto found = Find(number);
  return found && found->Way.Devices.Contains(device);
}

}  // namespace server
