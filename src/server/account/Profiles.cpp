/*
 * Answers the messages with which a connection enters and leaves the game, and those with which a
 * player edits their own record. EnterGame looks the record up by the session's UserId and
 * CreatePlayer makes it; both hand it to Admit, which completes it and puts off entering the
 * session until the answer is out. The edits run their checks first and write the player's fields
 * last, so a request refused by a check changes nothing.
 */
#include "common/core/Letters.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/IllegalWordManager.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/social/family/Family.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "server/account/PlayTime.h"
#include "server/progression/Achievements.h"
#include "server/progression/Missions.h"
#include "server/services/Bag.h"
#include "server/services/Newcomer.h"
#include "server/services/Players.h"
#include "server/social/Families.h"

namespace server {
namespace {

constexpr int32_t MaxAge = 120;
constexpr size_t MaxSettingsSize = 32'000;  // the whole record must still fit one message

void RequireDecent(const std::string& text) {
  Require(!IllegalWordManager::Instance().Contains(text), EC::ContainsIllegalWord);
}

// CreatePlayer and ModifyNickName both come through here, so a name meets the same rules either
// way. A blank name is refused with the same code as a forbidden character.
void RequireNickName(const std::string& name) {
  RequireText(name, MaxNickNameLength, EC::NickNameContainsInvalidChar, EC::NickNameTooLong);
  Require(!IsBlank(name), EC::NickNameContainsInvalidChar);
  RequireDecent(name);
}

// Entering and leaving the game, and what a player can say about themselves.
class Profiles : public Feature<Profiles> {
 public:
  void Start() {
    Handle(&Profiles::Ping);
    Handle(&Profiles::EnterGame);
    Handle(&Profiles::CreatePlayer);
    Handle(&Profiles::LeaveGame);
    Handle(&Profiles::TakeDefaultRole);
    Handle(&Profiles::GetPlayerInfo);
    Handle(&Profiles::ModifyNickName);
    Handle(&Profiles::ModifySex);
    Handle(&Profiles::ModifyAge);
    Handle(&Profiles::ModifySignature);
    Handle(&Profiles::ModifySettings);
    Handle(&Profiles::ModifyEnabledGeoLocation);
    Handle(&Profiles::BindInviter);
    // Hung on OnLeft rather than written in LeaveGame, so that LogoutTime is also set when a
    // player leaves by another way.
    Sessions::Instance().OnLeft.Add(this, [](Player& player) { player.LogoutTime.Set(DateTime::Now()); });
  }

 private:
  PingRspMsg Ping(Session&, const PingReqMsg& request) { return {request.Timestamp}; }

  // The record goes out whole in the answer; pushes begin only after it.
  void Admit(Session& session, const Shared<Player>& player) {
    // Both come before the answer goes out, so that the record the client receives already holds
    // what was missing.
    Missions::AddMissing(*player);
    Achievements::AddMissing(*player);
    player->LoginTime.Set(DateTime::Now());
    player->LoginTimestamp.Set(ServerTimestamp::Instance().Now());
    // The lambda shares ownership of the player but only refers to the session, which must still
    // exist when it runs.
    AfterAnswer([&session, player] { Sessions::Instance().Enter(session, player); });
  }

  EnterGameRspMsg EnterGame(Session& session, const EnterGameReqMsg&) {
    Require(session.UserId != 0);
    // Asked before Leave, so that a minor who is refused here has not been taken out of the game
    // by the attempt.
    PlayTime::Instance().RequireMayEnter(session.UserId);
    Sessions::Instance().Leave(session);
    const Shared<Player> player = Players::Instance().Find(session.UserId);
    // Having no record yet is not an error: the answer carries no Player, nobody is admitted, and
    // the client can go on to CreatePlayer.
    if (!player) return {};
    Admit(session, player);
    return {.Player = player, .Family = FamilyOf(*player)};
  }

  CreatePlayerRspMsg CreatePlayer(Session& session, const CreatePlayerReqMsg& request) {
    Require(session.UserId != 0);
    PlayTime::Instance().RequireMayEnter(session.UserId);
    // A user has one record, so a repeated request is refused before Create is reached.
    Require(!Players::Instance().Find(session.UserId), EC::PlayerExists);
    RequireNickName(request.NickName);
    const Shared<Player> player = Players::Instance().Create(session.UserId, request.NickName);
    Admit(session, player);
    return {.Player = player};
  }

  void LeaveGame(Session& session, const LeaveGameReqMsg&) {
    Require(static_cast<bool>(session.Player));
    Sessions::Instance().Leave(session);
  }

  void TakeDefaultRole(Player& player, const TakeDefaultRoleReqMsg&) {
    // An empty Fashion marks a newcomer, by the same test that makes a rename free in
    // ModifyNickName. The role follows Sex as it stands now, so ModifySex must come earlier to
    // affect it.
    Require(player.Fashion().empty());
    TakeFirstRole(player, Misc::Get()->DefaultRoles.at(player.Sex()));
  }

  GetPlayerInfoRspMsg GetPlayerInfo(Player&, const GetPlayerInfoReqMsg& request) {
    const Shared<Player> other = Players::Instance().Find(request.UserId);
    Require(static_cast<bool>(other), EC::PlayerNotExists);
    return {.PlayerInfo = Players::Instance().InfoOf(*other)};
  }

  // The name is checked before anything is taken, so a refused one costs neither a free change nor
  // diamonds. With one free change left, the next rename brings it to 0 and the one after that is
  // charged.
  void ModifyNickName(Player& player, const ModifyNickNameReqMsg& request) {
    RequireNickName(request.NickName);
    if (player.Fashion().empty()) {
      // A newcomer names themselves on the way to a first role, for nothing.
    } else if (player.FreeModifyTimesOfNickName() > 0)
      player.FreeModifyTimesOfNickName.Add(-1);
    else
      Bag::Charge(player, CurrencyType::Diamond, Misc::Get()->DiamondOfModifyNickName);
    player.NickName.Set(request.NickName);
  }

  void ModifySex(Player& player, const ModifySexReqMsg& request) {
    // The value comes from the client and need not be one of the enum's names; TakeDefaultRole
    // later looks up a role by it.
    Require(request.Sex == Sex::Female || request.Sex == Sex::Male, EC::InvalidArg);
    player.Sex.Set(request.Sex);
  }

  void ModifyAge(Player& player, const ModifyAgeReqMsg& request) {
    // Ages 1 to 120 pass; 0 and 121 are refused. PlayTime::Limits goes by a birthday, not by this
    // age.
    Require(request.Age > 0 && request.Age <= MaxAge, EC::InvalidArg);
    player.Age.Set(request.Age);
  }

  void ModifySignature(Player& player, const ModifySignatureReqMsg& request) {
    RequireText(request.Signature, MaxSignatureLength);
    RequireDecent(request.Signature);
    player.Signature.Set(std::string(request.Signature));
  }

  void ModifySettings(Player& player, const ModifySettingsReqMsg& request) {
    // The limit is on the stored size, not on what the settings say: they are kept as they came.
    Require(request.Settings.size() <= MaxSettingsSize, EC::InvalidArg);
    player.Settings.Set(request.Settings);
  }

  void ModifyEnabledGeoLocation(Player& player, const ModifyEnabledGeoLocationReqMsg& request) {
    player.EnabledGeoLocation.Set(request.EnabledGeoLocation);
  }

  // The inviter is known to exist before it is used, and InviterId must still be 0, so a player
  // binds once and counts once towards an inviter's InviteCount and mission.
  void BindInviter(Player& player, const BindInviterReqMsg& request) {
    const Shared<Player> inviter = Players::Instance().Find(request.InviterId);
    Require(inviter && !inviter->IsRobot(), EC::InvalidInviteCode);
    Require(inviter != &player, EC::CannotBindSelfAsInviter);
    Require(player.InviterId() == 0);
    player.InviterId.Set(request.InviterId);
    inviter->InviteCount.Add(1);
    Missions::Advance(*inviter, "InviteMission");
  }
};

FEATURE(Profiles);

}  // namespace
}  // namespace server
