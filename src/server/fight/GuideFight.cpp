#include "models/data/MapManager.h"
#include "models/fight/FightStateId.h"
#include "models/player/Player.h"
#include "serialisation/progression/GuideFightMessages.h"
#include "server/core/Feature.h"
#include "server/fight/Fights.h"
#include "server/fight/core/FightTuning.h"
#include "server/fight/pvp/ClassicFight.h"

namespace server {
namespace {

// A newcomer's first race, against the slowest robot and with no one put out for idling. The tutorial speaks over the
// race's first two links (before the first, and after it), so the rival and the clock wait for the newcomer's second
// link: then the race starts again with its whole time, which the clients learn from state 3 announced anew.
class GuideFight : public ClassicFight {
 public:
  using ClassicFight::ClassicFight;

  // A newcomer who skips the race is settled at once as its winner, and goes on to take a role.
  void SettleSkipped(Fighter& fighter) {
    if (fighter.Context->BattleEnded()) return;
    MarkSettled(fighter);
    const auto result = ResultFor(fighter);
    result->WinnerUnion = fighter.Side->Union();
    SendSettlement(fighter, result);
  }

 private:
  static constexpr int32_t LinksUnderTheGuide = 2;

  // State 3 with its whole time, but nothing follows it until the guide has spoken.
  void DoStartBattle() override {
    EnterState(PVPFightStateId::RelaxedBattlingState, RelaxedDuration());
    m_isHeld = true;
  }

  void DoLinked(Fighter& fighter) override {
    ClassicFight::DoLinked(fighter);
    if (!m_isHeld || fighter.IsRobot() || ++m_linksUnderTheGuide < LinksUnderTheGuide) return;
    m_isHeld = false;
    m_heldTime = BattleTime();
    EnterState(PVPFightStateId::RelaxedBattlingState, RelaxedDuration(), [this] { EnterFinalPhase(); });
  }

  // The rival stays still while held.
  void DoTick() override {
    if (!m_isHeld) ClassicFight::DoTick();
  }

  int64_t RelaxedDuration() const {
    return std::max<int64_t>(int64_t{1000} * Rules().SecondsLimit - FightTuning::Get().SeriousDuration, 0);
  }

  int32_t IdleTimeout() const override { return 0; }
  int32_t RobotLevel() const override { return 1; }

  std::vector<Shared<PropsSkillDefine>> SkillsOf(const Fighter& fighter) const override {
    return fighter.IsRobot() ? std::vector<Shared<PropsSkillDefine>>() : ClassicFight::SkillsOf(fighter);
  }

  void SendSettlement(Fighter& fighter, const Shared<TraditionalPvpFightResult>& result) override {
    Send(fighter.UserId, NotifyGuideFightSettleMsg{.WinnerUnion = result->WinnerUnion,
                                                   .SpentTime = TimeSpan::FromMilliseconds(BattleTime() - m_heldTime),
                                                   .FightId = Id(),
                                                   .MapName = Map().Name,
                                                   .BattleEnded = true});
    Hold(fighter, 0);
  }

  bool m_isHeld = false;
  int32_t m_linksUnderTheGuide = 0;
  int64_t m_heldTime = 0;  // battle milliseconds spent while held
};

class GuideFights : public Feature<GuideFights> {
 public:
  void Start() {
    Handle(&GuideFights::Begin);
    Handle(&GuideFights::Skip);
  }

 private:
  static constexpr int32_t Rival = 1;

  void Begin(Player& player, const StartGuideFightReqMsg& request) {
    const Shared<Map> map = MapManager::Instance().GetMapByName(request.MapName);
    Require(map && map->GameMode == GameMode::PvpGuide, EC::InvalidArg);
    Require(!Fights::Instance().IsFighting(player.UserId()), EC::InvalidOperation);
    const auto fight = New<GuideFight>(FightSetup{map, {{player.UserId()}, {Rival}}});
    AfterAnswer([fight] { Fights::Instance().Start(fight); });
  }

  void Skip(Player& player, const SkipGuideFightReqMsg&) {
    const auto [fight, fighter] = Fights::Instance().SeatOf<GuideFight>(player.UserId());
    AfterAnswer([skipped = Share(&fight), who = Share(&fighter)] { skipped->SettleSkipped(*who); });
  }
};

FEATURE(GuideFights);

}  // namespace
}  // namespace server
