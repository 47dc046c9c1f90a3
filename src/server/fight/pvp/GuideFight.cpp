/*
 * Runs the guide race, from the player's request to its settlement. Begin checks the map and seats
 * the player against one rival; Skip finds that seat and settles it early. The fight is a
 * ClassicFight with its hooks overridden, and both the normal end and a skip send their result
 * through SendSettlement.
 */
#include "models/data/MapManager.h"
#include "models/player/Player.h"
#include "serialisation/progression/GuideFightMessages.h"
#include "server/core/Feature.h"
#include "server/fight/Fights.h"
#include "server/fight/pvp/ClassicFight.h"

namespace server {
namespace {

// A newcomer's first race, against the slowest robot and with no one put out for idling.
class GuideFight : public ClassicFight {
 public:
  using ClassicFight::ClassicFight;

  // A newcomer who skips the race is settled at once as its winner, and goes on to take a role.
  void SettleSkipped(Fighter& fighter) {
    // A skip that comes after the fighter's battle has ended sends no second settlement.
    if (fighter.Context->BattleEnded()) return;
    MarkSettled(fighter);
    const auto result = ResultFor(fighter);
    // ResultFor names a winner by the ranking, where a side that has cleared nothing cannot win,
    // so the newcomer's side is written over it.
    result->WinnerUnion = fighter.Side->Union();
    SendSettlement(fighter, result);
  }

 private:
  // With 0, RenewIdleDeadline returns before it stores a deadline, so DoTick finds nobody to put
  // out.
  int32_t IdleTimeout() const override { return 0; }
  int32_t RobotLevel() const override { return 1; }

  std::vector<Shared<PropsSkillDefine>> SkillsOf(const Fighter& fighter) const override {
    return fighter.IsRobot() ? std::vector<Shared<PropsSkillDefine>>() : ClassicFight::SkillsOf(fighter);
  }

  // Of the result only WinnerUnion is used. BattleEnded is sent as true even when the result says
  // otherwise, as it can after a skip while the fight is still running.
  void SendSettlement(Fighter& fighter, const Shared<TraditionalPvpFightResult>& result) override {
    Send(fighter.UserId, NotifyGuideFightSettleMsg{.WinnerUnion = result->WinnerUnion,
                                                   .SpentTime = TimeSpan::FromMilliseconds(BattleTime()),
                                                   .FightId = Id(),
                                                   .MapName = Map().Name,
                                                   .BattleEnded = true});
    Hold(fighter, 0);
  }
};

class GuideFights : public Feature<GuideFights> {
 public:
  void Start() {
    Handle(&GuideFights::Begin);
    Handle(&GuideFights::Skip);
  }

 private:
  // The user id that fills the second side.
  static constexpr int32_t Rival = 1;

  void Begin(Player& player, const StartGuideFightReqMsg& request) {
    const Shared<Map> map = MapManager::Instance().GetMapByName(request.MapName);
    // An unknown map name is refused here too, before the mode is read.
    Require(map && map->GameMode == GameMode::PvpGuide, EC::InvalidArg);
    Require(!Fights::Instance().IsFighting(player.UserId()), EC::InvalidOperation);
    const auto fight = New<GuideFight>(FightSetup{map, {{player.UserId()}, {Rival}}});
    AfterAnswer([fight] { Fights::Instance().Start(fight); });
  }

  void Skip(Player& player, const SkipGuideFightReqMsg&) {
    const auto [fight, fighter] = Fights::Instance().SeatOf<GuideFight>(player.UserId());
    // The shared handles keep the fight and the fighter alive until the deferred call runs.
    AfterAnswer([skipped = Share(&fight), who = Share(&fighter)] { skipped->SettleSkipped(*who); });
  }
};

FEATURE(GuideFights);

}  // namespace
}  // namespace server
