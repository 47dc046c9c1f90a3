#pragma once

#include "common/core/time/Clock.h"
#include "models/data/Map.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/context/RestoreFightSyncData.h"
#include "server/core/Session.h"
#include "server/core/SyncPublisher.h"
#include "server/fight/core/Fighter.h"
#include "server/fight/core/SkillAim.h"

namespace server {

struct FightSetup {
  Shared<models::Map> Map;
  std::vector<std::vector<int32_t>> Teams;  // user ids; the unions are numbered from 1 in this order
  std::string LineGridName;                 // empty for one of the map's boards, by chance
  int32_t ChooserId = 0;                    // who chose the board

  // All but the robots.
  std::vector<int32_t> People() const;
};

// What every fight does: it holds the boards, checks and applies links and skills, finds stalemates, and lets players
// join, rejoin and leave. A mode adds its states, its snapshot and its settlement. `Fights::Start` runs one.
// Every request returns an `EC` code.
class Fight : public Object {
 public:
  // After the player's quit notice.
  Event<Fight&, Fighter&> OnFighterLeft;
  // The last person has left.
  Event<Fight&> OnClosed;

  explicit Fight(FightSetup setup);

  int64_t Id() const { return m_id; }
  const FightSetup& Setup() const { return m_setup; }
  const models::Map& Map() const { return *m_setup.Map; }
  const LineGridFileDefine& BoardDefine() const { return *m_boardDefine; }
  const ChessboardDefine& Rules() const { return *m_rules; }
  const std::vector<Shared<Side>>& Sides() const { return m_sides; }
  const std::vector<Shared<Fighter>>& Fighters() const { return m_fighters; }
  // Empty for a stranger.
  Shared<Fighter> FindFighter(int32_t userId) const;
  int32_t StateId() const { return m_stateId; }
  // Milliseconds since the fight was made.
  int64_t Now() const { return m_clock.ElapsedMilliseconds(); }
  // Milliseconds spent in the states that allow links.
  int64_t BattleTime() const { return m_battleTime; }
  // Whether the state allows links and skills. Terrains and frost run only then.
  virtual bool IsBattling() const = 0;

  void Open();
  void ReportReady(Fighter& fighter);
  void ReportStandby(Fighter& fighter);
  void ReportStalemate(Fighter& fighter);
  int32_t Link(Fighter& fighter, EntityIdPair pair);
  int32_t FireSkill(Fighter& fighter, int64_t skillId, SkillAim& aim);
  int32_t ChangeSubfield(Fighter& fighter, int32_t index);
  virtual int32_t UseSettleProps(Fighter& fighter, const std::string& name);
  virtual int32_t CheckQuit(const Fighter& fighter) const;
  // Grants what a settled player has earned; anyone else escapes. Then sends the quit notice.
  void Leave(Fighter& fighter);
  // The two halves of leaving, for a request whose answer goes between them.
  void Withdraw(Fighter& fighter);
  void Dismiss(Fighter& fighter);
  void Disconnect(Fighter& fighter);
  // The person, who has left, has gone into another fight or lost their connection: nothing more of this one is theirs
  // to hear.
  virtual void Forget(int32_t /*userId*/) {}

  // Sends to everyone who follows the fight.
  template <class Message>
  void Broadcast(const Message& message) const {
    for (const int32_t userId : Audience()) Send(userId, message);
  }

 protected:
  virtual Shared<IFightContext> CreateContext(const Fighter& fighter) = 0;
  // Sends the mode's restore message; see `FillSnapshot`.
  virtual void SendSnapshot(Fighter& fighter) = 0;
  // Sides and fighters exist, and nobody has been told yet.
  virtual void DoOpen() {}
  // Everyone stands by, or the wait is over: time to leave state 0.
  virtual void DoBegin() = 0;
  // How long state 0 waits; less than 1 for ever.
  virtual int64_t StandbyTimeout() const;
  // Many times a second, in every state.
  virtual void DoTick() {}
  // A link is accepted and about to be applied; `combo` is the count that it will make.
  virtual void DoBeforeLink(Fighter&, EntityIdPair, const LineGrid::Points& /*path*/, int32_t /*combo*/) {}
  // After the link's notice.
  virtual void DoLinked(Fighter&) {}
  // A fighter's link or skill has cleared pieces; the team's counts and the notice are yet to come.
  virtual void DoCleared(Fighter&, const ClearedPieces&, LineCellDamageType) {}
  // The side has gone on to its next layout.
  virtual void DoBoardChanged(Side&) {}
  // The side's last layout is empty.
  virtual void DoBoardsCleared(Side& side) = 0;
  // How long a side may not act after the server has reshuffled its board.
  virtual int64_t HandsOffDuration() const;
  // The mode's own conditions; it may also choose the target.
  virtual int32_t PrepareSkill(Fighter&, const HeldSkill&, SkillAim&) { return 0; }
  // After the skill's notice.
  virtual void DoSkillFired(Fighter&, const HeldSkill&, const SkillAim&) {}
  // The fighter has left without a settlement.
  virtual void DoEscape(Fighter&) {}
  // A settled fighter leaves.
  virtual void DoGrantAwards(Fighter&) {}

  // Announces the state. After `duration` milliseconds `next` runs, if there is one and the state still holds.
  void EnterState(int32_t stateId, int64_t duration, Action next = {});
  // Gives the present state another time left, and announces that.
  void SetRemainingTime(int64_t milliseconds);
  int64_t RemainingTime() const { return TimeUntil(m_stateEndsAt); }
  int64_t TimeUntil(int64_t moment) const { return std::max<int64_t>(moment - Now(), 0); }

  template <class Context>
  void FillSnapshot(BaseRestoreFightSyncData<Context>& data) const {
    FillCommonSnapshot(data);
    for (const auto& fighter : m_fighters) data.Contexts.push_back(fighter->Context.template As<Context>());
  }

  // With the define's number of uses, unless another is given.
  HeldSkill& GiveSkill(Fighter& fighter, const Shared<PropsSkillDefine>& define, std::optional<int32_t> uses = {});
  // One more use of the skill; one that the fighter did not have goes away when it is used up.
  void GiveSkillUse(Fighter& fighter, const std::string& defineName);
  // Counts pieces that a mode has cleared itself. Call `Review` when its notice is out. Those of `cause` None count
  // for the side alone, not for the fighter.
  void CountCleared(Fighter& fighter, const ClearedPieces& cleared, LineCellDamageType cause);
  // Deals the next layout, or calls `DoBoardsCleared`, if the side's board is empty.
  void Review(Side& side);

  // Sets `BattleEnded`, after which there is no way back into the fight. Send the settlement next, then call `Hold`.
  void MarkSettled(Fighter& fighter);
  // State 20 for this fighter, until it quits or the time is up.
  void Hold(Fighter& fighter, int64_t duration);

 private:
  void AddSide(const std::vector<int32_t>& userIds);
  void FollowBoard(Side& side);
  void FillCommonSnapshot(IFightSyncData& data) const;
  std::vector<int32_t> Audience() const;
  void BeginIfAllStandBy();
  void Tick();
  void TickSide(Side& side, int64_t elapsed);
  void TickFighter(Fighter& fighter);
  void BreakStalemate(Side& side);
  int32_t NextCombo(const Fighter& fighter) const;
  void SetCombo(Fighter& fighter, int32_t combo);
  int32_t CheckSkill(const Fighter& fighter, const HeldSkill& skill) const;
  int32_t CheckTarget(const Fighter& attacker, const Shared<Fighter>& target) const;

  FightSetup m_setup;
  int64_t m_id;
  int32_t m_seed;
  Shared<LineGridFileDefine> m_boardDefine;
  Shared<ChessboardDefine> m_rules;
  std::vector<Shared<Side>> m_sides;
  std::vector<Shared<Fighter>> m_fighters;
  SyncPublisher m_publisher{[this] { return Audience(); }};

  Stopwatch m_clock;
  Timer m_ticker{TimerType::System, "Fight"};
  int64_t m_lastTick = 0;
  int64_t m_battleTime = 0;
  int64_t m_startTimestamp = 0;
  int32_t m_stateId = 0;
  int64_t m_stateEndsAt = 0;
  Action m_nextState;
};

}  // namespace server
