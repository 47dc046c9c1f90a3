/*
 * Receives the fight messages of players and passes each to the sender's own fight. The handlers
 * find it through SeatOf, which turns the user id into a fight and a place in it or refuses the
 * request, so the rules of play stay in the fight classes. The feature also acts when players
 * enter and leave, and tells player descriptions and chat who is fighting.
 */
#include "models/player/Player.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/LastStandMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/fight/SkillMessages.h"
#include "server/core/Feature.h"
#include "server/fight/Fights.h"
#include "server/fight/pvp/LastStandFight.h"
#include "server/services/Players.h"
#include "server/social/ChatPlaces.h"

namespace server {
namespace {

// The references own nothing, so work that runs after the handler has returned needs its own Share
// of the fight and the fighter, as in Quit.
template <class Mode = Fight>
std::pair<Mode&, Fighter&> SeatOf(const Player& player) {
  return Fights::Instance().SeatOf<Mode>(player.UserId());
}

// The message type picks the overload, which lets the one Fire template serve all four skill
// messages. This message names no target, so the aim keeps its defaults.
SkillAim AimOf(const FireSkillReqMsg&) { return {}; }
SkillAim AimOf(const FireSkillToCellReqMsg& request) { return {.At = SkillAim::Kind::Cell, .CellId = request.CellId}; }
SkillAim AimOf(const FireSkillToCellsReqMsg& request) {
  return {.At = SkillAim::Kind::Pairs, .Pairs = request.CellsId};
}
SkillAim AimOf(const FireSkillToPlayerReqMsg& request) {
  return {.At = SkillAim::Kind::Player, .UserId = request.TargetUserId};
}

// Leads the requests of players to the fights that they are in.
class FightRequests : public Feature<FightRequests> {
 public:
  void Start() {
    // The step is a template argument: these three messages differ only in the method of Fight
    // that they lead to, and their content is not read.
    Handle(&FightRequests::Report<ReportReadyMsg, &Fight::ReportReady>);
    Handle(&FightRequests::Report<ReportStandbyMsg, &Fight::ReportStandby>);
    Handle(&FightRequests::Report<ReportStalemateMsg, &Fight::ReportStalemate>);
    Handle(&FightRequests::Return);
    Handle(&FightRequests::Quit);
    Handle(&FightRequests::Link);
    Handle(&FightRequests::Fire<FireSkillReqMsg>);
    Handle(&FightRequests::Fire<FireSkillToCellReqMsg>);
    Handle(&FightRequests::Fire<FireSkillToCellsReqMsg>);
    Handle(&FightRequests::Fire<FireSkillToPlayerReqMsg>);
    Handle(&FightRequests::ChangeSubfield);
    Handle(&FightRequests::ChangeAttackMode);
    Handle(&FightRequests::UseSettleProps);

    Sessions::Instance().OnEntered.Add(this, &Spoils::RenewWeeklyLimit);
    Sessions::Instance().OnLeft.Add(this, &FightRequests::Left);
    Players::Instance().OnDescribe.Add(
        this, [](PlayerInfo& info) { info.IsFighting = Fights::Instance().IsFighting(info.UserId); });
    ChatPlaces::Instance().SetFight([](int32_t userId) -> std::optional<std::vector<int32_t>> {
      const auto fight = Fights::Instance().Of(userId);
      // No value means that the player is in no fight, which is not the same as an empty list.
      if (!fight) return std::nullopt;
      std::vector<int32_t> fighters;
      for (const auto& fighter : fight->Fighters())
        if (fighter && !fighter->HasLeft()) fighters.push_back(fighter->UserId);
      return fighters;
    });
  }

 private:
  template <class Message, void (Fight::*Step)(Fighter&)>
  void Report(Player& player, const Message&) {
    const auto [fight, fighter] = SeatOf(player);
    (fight.*Step)(fighter);
  }

  // Whatever the player had on screen is gone with the connection.
  void Left(Player& player) {
    Disconnect(player);
    Fights::Instance().Forget(player.UserId());
  }

  void Disconnect(Player& player) {
    // Having no fight is normal here, since this runs for whoever leaves the game.
    if (const auto fight = Fights::Instance().Of(player.UserId()))
      fight->Disconnect(*fight->FindFighter(player.UserId()));
  }

  // The client starts afresh, and asks for a snapshot.
  ReturnFightRspMsg Return(Player& player, const ReturnFightReqMsg&) {
    Disconnect(player);
    // Looked up after the disconnection, and refused with NotFighting when there is no fight to
    // return to.
    return {.MapName = SeatOf(player).first.Map().Name};
  }

  QuitFightRspMsg Quit(Player& player, const QuitFightReqMsg&) {
    const auto [fight, fighter] = SeatOf(player);
    RequireSuccess(fight.CheckQuit(fighter));
    fight.Withdraw(fighter);
    // Quitting has two halves: Withdraw at once, Dismiss when the answer has been given. The
    // callback outlives this call, hence the shares.
    AfterAnswer([left = Share(&fight), who = Share(&fighter)] { left->Dismiss(*who); });
    return {.MapName = fight.Map().Name};
  }

  void Link(Player& player, const ConnectLineCellReqMsg& request) {
    const auto [fight, fighter] = SeatOf(player);
    RequireSuccess(fight.Link(fighter, {request.StartCellId, request.EndCellId}));
  }

  template <class Request>
  FireSkillRspMsg Fire(Player& player, const Request& request) {
    const auto [fight, fighter] = SeatOf(player);
    SkillAim aim = AimOf(request);
    const int32_t errorCode = fight.FireSkill(fighter, request.SkillEntityId, aim);
    // A failed skill is answered with its error code, not refused. The last value is the target:
    // when player 7 aims at player 9 it is 9, and when 7 aims at a cell it is 7.
    return {errorCode, request.SkillEntityId, aim.At == SkillAim::Kind::Player ? aim.UserId : fighter.UserId};
  }

  ChangeSubfieldIndexRspMsg ChangeSubfield(Player& player, const ChangeSubfieldIndexReqMsg& request) {
    const auto [fight, fighter] = SeatOf(player);
    // Braced values are evaluated from left to right, so the index is read after the change was
    // tried, and the client learns the one now in force even when the change failed.
    return {fight.ChangeSubfield(fighter, request.Index), fighter.Context->SubfieldIndex()};
  }

  LastStandChangeAttackModeRspMsg ChangeAttackMode(Player& player, const LastStandChangeAttackModeReqMsg& request) {
    // A fight of another mode is refused here, so the context below can be read as a last stand's.
    const auto [fight, fighter] = SeatOf<LastStandFight>(player);
    return {fight.ChangeAttackMode(fighter, request.AttackMode),
            fighter.Context.As<LastStandModeFightContext>()->AttackMode()};
  }

  void UseSettleProps(Player& player, const UseFightSettlePropsReqMsg& request) {
    const auto [fight, fighter] = SeatOf(player);
    // A fighter who has been settled keeps the seat until they leave, so SeatOf still finds them.
    RequireSuccess(fight.UseSettleProps(fighter, request.Name));
  }
};
FEATURE(FightRequests);

}  // namespace
}  // namespace server
