#include "server/account/AccountStore.h"

#include "common/async/MessageLooper.h"
#include "common/bytes/TextCodes.h"
#include "common/crypto/SecureRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/Telephone.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "server/account/AccountTuning.h"
#include "server/account/HashLimits.h"
#include "server/account/NumberWayBack.h"
#include "server/account/PasswordChecks.h"
#include "server/account/PasswordHash.h"
#include "server/account/PlayTime.h"
#include "server/account/SignInLimits.h"
#include "server/account/SmsCodes.h"
#include "server/core/Store.h"
#include "server/services/Bag.h"
#include "server/services/ChannelStandIns.h"
#include "server/services/Robots.h"

namespace server {
namespace {

constexpr size_t MinNameSize = 4, MaxNameSize = 64, MinPasswordSize = 6, MaxPasswordSize = 128;

// The stored accounts, by their names (`AccountStore.h`).
using Account = StoredAccount;
std::string KeyOf(const std::string& name) { return AccountKeyOf(name); }
std::optional<Account> Load(const std::string& name) { return LoadAccount(name); }
void Save(const std::string& name, const Account& account) { SaveAccount(name, account); }

Account AccountOf(const Session& session) {
  Require(session.UserId != 0);
  return Load(session.Account).value();
}

void RequireName(const std::string& name) {
  Require(name.size() >= MinNameSize, EC::AccountTooShort);
  Require(name.size() <= MaxNameSize, EC::AccountTooLong);
  const auto allowed = [](unsigned char c) {
    return std::isalnum(c) || std::string_view("_-.@").find(c) != std::string_view::npos;
  };
  Require(std::all_of(name.begin(), name.end(), allowed), EC::AccountContainsInvalidChar);
}

void RequirePassword(const std::string& password) {
  Require(password.size() >= MinPasswordSize, EC::PasswordTooShort);
  Require(password.size() <= MaxPasswordSize, EC::PasswordTooLong);
}

// An identity card's number has 18 characters, with the birthday from the seventh on.
std::optional<DateTime> BirthdayOnCard(const std::string& card) {
  if (card.size() != 18) return std::nullopt;
  return DateTime::Parse(Format("{0}-{1}-{2}", card.substr(6, 4), card.substr(10, 2), card.substr(12, 2)));
}

const std::string& RenewToken(Session& session) { return session.Token = HexConvert::ToString(SecureRandomBytes(24)); }

// Registration, sign-in and what an account is bound to. Only this game's own accounts sign in, unless a channel's
// stand-in vouches for a channel's account (`ChannelStandIn`).
class Accounts : public Feature<Accounts> {
 public:
  void Start() {
    Handle(&Accounts::Regist);
    Handle(&Accounts::Login);
    Handle(&Accounts::UpdateToken);
    Handle(&Accounts::BindMobile);
    Handle(&Accounts::RebindMobile);
    Handle(&Accounts::ModifyPassword);
    Handle(&Accounts::AuthenticateRealName);
    Handle(&Accounts::BindPlayerMobile);
    Handle(&Accounts::BindThird);
  }

 private:
  // The password is hashed on another thread, as a sign-in's is checked.
  void Regist(Session& session, const RegistReqMsg& request) {
    RequireName(request.Account);
    RequirePassword(request.Password);
    Require(!Load(request.Account), EC::AccountExists);
    const bool isPhone = Telephone::Parse(request.Account).IsValid;
    const std::optional<PasswordRank> rank = HashLimits::Instance().TryTake(session);
    Require(rank.has_value(), EC::SystemBusy);
    HashAside(session, *rank, request, request.Password, [request, isPhone](Session& held, const PasswordHash& hash) {
      Require(!Load(request.Account), EC::AccountExists);  // another may have taken the name meanwhile
      if (isPhone) SmsCodes::Instance().Redeem(held, request.Account, request.AuthCode);
      const auto userId = static_cast<int32_t>(Store::Instance().NextId("User", Robots::LastUserId + 1));
      Save(request.Account, {.UserId = userId,
                             .Password = hash,
                             .IsGuest = request.Account == request.Device,
                             .Made = ServerTimestamp::Instance().Now()});
      held.Send(RegistRspMsg{});
    });
  }

  // Hashes a new password on a checks' thread, and holds the connection's later requests until `rest` has finished the
  // request with the hash and answered it. What a stranger may ask for without proof counts first against the
  // connection's and the address's hashes (`HashLimits`), which give its rank.
  template <class Request>
  void HashAside(Session& session, PasswordRank rank, const Request& request, const std::string& password,
                 std::function<void(Session&, const PasswordHash&)> rest) {
    const auto made = [held = Ref<Session>(&session), request,
                       rest = std::move(rest)](std::optional<PasswordHash> hash) {
      if (!held) return;
      Requests::Instance().Resume(*held, request, [&] {
        Require(hash.has_value(), EC::SystemBusy);
        rest(*held, *hash);
      });
    };
    Require(PasswordChecks::Instance().Make(session, rank, password, made), EC::SystemBusy);
    Requests::Instance().Hold(session);
  }

  // A device that the account knows signs in with its right password by its fast check (`DeviceCheck`), at once; any
  // other password is checked by the slow hash on another thread, and the connection's later requests wait for the
  // answer. A password that fails the device's fast check is wrong for certain: its failure counts at once, so that a
  // guess that the queue has no place for costs the device as much as one that it checks.
  void Login(Session& session, const LoginReqMsg& request) {
    // A portal vouches for its user with an account of the game's own kind.
    const bool vouched = request.AccountType != AccountType::Default || !request.RawRequst.empty();
    Require(!session.HasEnded(), EC::LoginFail);  // a channel's new account would be made for nobody
    if (vouched) return LoginThroughChannel(session, request);
    Require(!request.IsThirdGuest, EC::LoginFail);
    NameDevice(session, request.Device);
    const auto account = Load(request.Account);
    const std::string key = account ? KeyOf(request.Account) : std::string();
    // A connection that has proved the account by a reset speaks for it from whatever device it names.
    const bool known = account && !request.Device.empty() &&
                       (account->Knows(request.Device) || IsProvedBy(session, request.Account, *account));
    const std::string device = known ? DeviceKeyOf(request.Device) : std::string();
    SignInLimits& limits = SignInLimits::Instance();
    RequireSuccess(limits.TryBegin(session, key, device));
    if (!account) {
      limits.End(&session, key, device, false);
      throw Refusal{EC::AccountOrPasswordError};
    }
    const bool fastCheck = !device.empty() && account->HasFastCheck(request.Device);
    const bool passes = fastCheck && account->PassesFastCheck(request.Device, request.Password);
    const bool missed = fastCheck && !passes;
    if (missed) limits.End(&session, key, device, false);
    const auto verdict = [this, held = Ref<Session>(&session), request, key, device, missed, passes,
                          checked = account->Password.Digest](std::optional<bool> matches) {
      if (!missed) SignInLimits::Instance().End(held.Get(), key, device, matches);
      if (!held) return;
      Requests::Instance().Resume(*held, request, [&] {
        Require(matches.has_value(), EC::SystemBusy);
        // The account may have changed its name or password meanwhile.
        auto now = Load(request.Account);
        Require(*matches && now && now->Password.Digest == checked, EC::AccountOrPasswordError);
        if (now->Remember(request.Device, request.Password)) Save(request.Account, *now);
        LoginRspMsg answer = SignIn(*held, request, request.Account, *now);
        held->ProvenDevice = passes;
        held->Send(answer);
      });
    };
    // Answered from the queue, as a slow check is, since this route sends its answer itself.
    if (passes) {
      Requests::Instance().Hold(session);
      MessageLooper::Instance().Post(
          this, [verdict] { verdict(true); }, "FastSignIn");
      return;
    }
    // What a stranger cannot make in minutes, an account older than his crowd, goes ahead of young accounts.
    const PasswordRank rank = account->IsSeasoned() ? PasswordRank::Seasoned : PasswordRank::Young;
    if (!PasswordChecks::Instance().Check(session, rank, key, account->Password, request.Password, verdict)) {
      if (!missed) limits.End(&session, key, device, std::nullopt);
      throw Refusal{EC::SystemBusy};
    }
    Requests::Instance().Hold(session);
  }

  // The channel has checked the player; its stand-in checks the channel. A new channel account makes a player.
  void LoginThroughChannel(Session& session, const LoginReqMsg& request) {
    const ChannelStandIn* channel = ChannelStandIn::For(request.PlatformId);
    Require(channel && channel->Vouches(request.PlatformId, request.AccountType, request.Account, request.RawRequst),
            EC::LoginFail);
    const std::string name = ChannelAccountName(request.AccountType, request.Account);
    auto account = Load(name);
    const bool isNew = !account;
    if (isNew) {
      account = Account{.UserId = static_cast<int32_t>(Store::Instance().NextId("User", Robots::LastUserId + 1)),
                        .Made = ServerTimestamp::Instance().Now()};
      Save(name, *account);
      ChannelAccounts::Keep(account->UserId, request.Account);
    }
    // Answered from the queue, as a checked password is, since this route sends its answer itself.
    Requests::Instance().Hold(session);
    MessageLooper::Instance().Post(
        this,
        [this, held = Ref<Session>(&session), request, name, isNew] {
          if (!held) return;
          Requests::Instance().Resume(*held, request, [&] {
            const auto now = Load(name);
            Require(now.has_value(), EC::LoginFail);
            LoginRspMsg answer = SignIn(*held, request, name, *now);
            answer.RawResult = name;
            answer.IsThirdRegist = isNew;
            held->Send(answer);
          });
        },
        "ChannelSignIn");
  }

  LoginRspMsg SignIn(Session& session, const LoginReqMsg& request, const std::string& name, const Account& account) {
    if (account.IsLimited()) PlayTime::RequireMayPlay(account.UserId);
    Sessions::Instance().SignIn(session, account.UserId);
    PlayTime::Instance().Follow(account.UserId, account.IsLimited());
    session.Account = name;
    session.Seasoned = account.IsSeasoned();
    session.ProvenDevice = false;  // until the fast check's sign-in says otherwise
    session.OperatingSystem = request.OperatingSystem;
    session.PlatformId = request.PlatformId;

    const int64_t now = ServerTimestamp::Instance().Now();
    const DateTime utc = DateTime::UnixEpoch().AddSeconds(static_cast<double>(now));
    return {.ServerTimestamp = now,
            .ServerBaseUtcOffset = ServerTimestamp::Instance().ConvertToDateTime(now) - utc,
            .IsGuest = account.IsGuest,
            .Token = RenewToken(session),
            .RawResult = "",
            .IsRealName = account.IsRealName,
            .Age = account.Age(),
            .AntiAddictionRemainingTime = account.PlayTimeLeft(),
            .UserId = account.UserId};
  }

  // Links a channel's account to the signed-in player, who signs in through it from then on. A guest becomes that
  // account; any other keeps their own besides.
  BindThirdRspMsg BindThird(Session& session, const BindThirdReqMsg& request) {
    Account account = AccountOf(session);
    const ChannelStandIn* channel = ChannelStandIn::For(session.PlatformId);
    Require(channel != nullptr && request.AccountType != AccountType::Default);
    Require(channel->Vouches(session.PlatformId, request.AccountType, request.Account, request.RawRequest),
            EC::BindThirdFail);
    const std::string name = ChannelAccountName(request.AccountType, request.Account);
    Require(name != session.Account && !Load(name), EC::OtherHasBoundThisType);
    if (account.IsGuest) Store::Instance().Remove("Account", KeyOf(session.Account));
    account.IsGuest = false;
    ChangeCredentials(session, session.Account = name, account, PasswordHash{}, "it was bound to a channel");
    ChannelAccounts::Keep(account.UserId, request.Account);
    return {.Account = name, .Password = "", .RawResult = name};
  }

  UpdateTokenRspMsg UpdateToken(Session& session, const UpdateTokenReqMsg&) {
    Require(session.UserId != 0);
    return {.Token = RenewToken(session)};
  }

  template <class Request>
  static void RequirePhoneFree(const Session& session, const Request& request) {
    const std::string name = PhoneAccount(request.NationCode, request.Mobile);
    Require(name != session.Account, EC::ThisMobileHasBoundByYourSelf);
    Require(!Load(name), EC::OtherHasBoundThisMobile);
  }

  // Checked again once the password's hash is back, as another may have bound the number meanwhile.
  template <class Request>
  static void MoveToPhone(Session& session, Account account, const Request& request,
                          std::optional<PasswordHash> password = std::nullopt) {
    RequirePhoneFree(session, request);
    const std::string name = PhoneAccount(request.NationCode, request.Mobile);
    SmsCodes::Instance().Redeem(session, name, request.AuthCode);
    account.IsGuest = false;
    Store::Instance().Remove("Account", KeyOf(std::exchange(session.Account, name)));
    ChangeCredentials(session, name, account, std::move(password), "its phone number changed");
  }

  void BindMobile(Session& session, const BindMobileReqMsg& request) {
    Require(AccountOf(session).IsGuest, EC::HasBoundMobile);
    RequirePassword(request.Password);
    RequirePhoneFree(session, request);
    const std::optional<PasswordRank> rank = HashLimits::Instance().TryTake(session);
    Require(rank.has_value(), EC::SystemBusy);
    HashAside(session, *rank, request, request.Password, [request](Session& held, const PasswordHash& hash) {
      Account account = AccountOf(held);
      Require(account.IsGuest, EC::HasBoundMobile);
      MoveToPhone(held, account, request, hash);
      held.Send(BindMobileRspMsg{.Account = held.Account, .Password = request.Password});
    });
  }

  // The client keeps its password through this, so the one given must be the account's. It is checked on another
  // thread, as a sign-in's is. The password does not prove the number that the account leaves (`NumberWayBack.h`).
  void RebindMobile(Session& session, const RebindMobileReqMsg& request) {
    const Account account = AccountOf(session);
    Require(!account.IsGuest, EC::NeverBindMobile);
    RequirePhoneFree(session, request);
    const std::optional<PasswordRank> rank = HashLimits::Instance().TryTake(session);
    Require(rank.has_value(), EC::SystemBusy);
    const auto verdict = [held = Ref<Session>(&session), request,
                          checked = account.Password.Digest](std::optional<bool> matches) {
      if (!held) return;
      Requests::Instance().Resume(*held, request, [&] {
        Require(matches.has_value(), EC::SystemBusy);
        const Account now = AccountOf(*held);
        Require(*matches && now.Password.Digest == checked, EC::PasswordError);
        const std::string left = held->Account;
        const bool proved = IsProvedBy(*held, left, now);
        RequireMayLeave(now, proved);
        MoveToPhone(*held, now, request);
        Account moved = AccountOf(*held);
        LeaveWayBack(*held, left, proved, moved);
        held->Send(RebindMobileRspMsg{.Account = held->Account});
      });
    };
    Require(PasswordChecks::Instance().Check(session, *rank, {}, account.Password, request.Password, verdict),
            EC::SystemBusy);
    Requests::Instance().Hold(session);
  }

  // The code proves the number before the new password is hashed aside, so a stranger's reset costs no hash. The new
  // password ends the account's session elsewhere, which signed in with the old one, as it ends every device's fast
  // check; the session that asked stays, if it is the account's. The code proves the owner too: the device that made
  // the reset is known to the account from then on and its delays end (`ProveOwner`, `SignInLimits::Forgive`), so that
  // it signs in at once whatever strangers guess; every other device is forgotten (`ChangeCredentials`), a thief's too.
  // A number that a rebinding left without proving it takes its account back so, within the week (`NumberWayBack.h`).
  void ModifyPassword(Session& session, const ModifyPasswordReqMsg& request) {
    RequirePassword(request.NewPassword);
    SmsCodes::Instance().Redeem(session, request.Account, request.AuthCode);
    Require(Load(request.Account).has_value() || HasWayBack(request.Account), EC::NeverBindMobile);
    HashAside(session, PasswordRank::Other, request, request.NewPassword,
              [request](Session& held, const PasswordHash& hash) {
                auto account = Load(request.Account);
                if (!account) account = TakeBack(request.Account);
                Require(account.has_value(), EC::NeverBindMobile);
                ChangeCredentials(held, request.Account, *account, hash, "its password was reset");
                // Of the new password, so after it is set, and kept by a second save in the same commit.
                const std::string device = ProveOwner(held, request.Account, *account, request.NewPassword);
                Save(request.Account, *account);
                SignInLimits::Instance().Forgive(held, KeyOf(request.Account), device);
                held.Send(ModifyPasswordRspMsg{});
              });
  }

  // With no registry to ask, a well-formed card is taken at its word. Only the birthday is kept.
  AuthenticateRealNameRspMsg AuthenticateRealName(Session& session, const AuthenticateRealNameReqMsg& request) {
    Account account = AccountOf(session);
    Require(!account.IsRealName, EC::CannotRepeatAuthenticateRealName);
    const auto birthday = BirthdayOnCard(request.IdCard);
    Require(!request.Name.empty() && birthday && *birthday < DateTime::Now(), EC::AuthenticateRealNameFail);
    account.IsRealName = true;
    account.Birthday = *birthday;
    if (account.IsLimited()) PlayTime::RequireMayPlay(account.UserId);
    Save(session.Account, account);
    PlayTime::Instance().Follow(account.UserId, account.IsLimited());
    return {
        .IsRealName = true, .Age = account.Age(), .AntiAddictionRemainingTime = account.PlayTimeLeft(), .Message = ""};
  }

  BindPlayerMobileRspMsg BindPlayerMobile(Player& player, const BindPlayerMobileReqMsg& request) {
    Require(player.Mobile().empty(), EC::HasBoundMobile);
    const std::string phone = PhoneAccount(request.NationCode, request.Mobile);
    SmsCodes::Instance().Redeem(*Sessions::Instance().Find(player.UserId()), phone, request.AuthCode);
    player.Mobile.Set(phone);
    const auto& awards = Misc::Get()->BindPlayerMobileAwards;
    for (const std::string& award : awards) Bag::GiveAward(player, award);
    return {.Awards = std::vector<String>(awards.begin(), awards.end())};
  }
};

FEATURE(Accounts);

}  // namespace

}  // namespace server
