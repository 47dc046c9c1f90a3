#pragma once

#include "models/fight/results/TraditionalPvpFightResult.h"
#include "server/fight/pvp/PvpFight.h"
#include "server/services/RaceRecords.h"

namespace server {

// A race over the same deal: the first side to clear it wins, or the furthest when the time is up.
class ClassicFight : public PvpFight {
 public:
  explicit ClassicFight(FightSetup setup);

  void Forget(int32_t userId) override;

 protected:
  // Sends the settlement of a casual, ranked or room fight, and holds the fighter if the battle has ended.
  virtual void SendSettlement(Fighter& fighter, const Shared<TraditionalPvpFightResult>& result);
  // The skills that a fighter brings to a fight with props: a person's cards, or a robot's draw.
  virtual std::vector<Shared<PropsSkillDefine>> SkillsOf(const Fighter& fighter) const;
  // Milliseconds without a move after which a person is put out; 0 for never.
  virtual int32_t IdleTimeout() const;
  // Whether the fighter, once all of their side are so, puts the side behind those still there, whatever it has
  // cleared. Here whoever has left or idled does.
  virtual bool RanksLast(const Fighter& fighter) const;

  Shared<IFightContext> CreateContext(const Fighter& fighter) override;
  void SendSnapshot(Fighter& fighter) override;
  void DoOpen() override;
  void DoStartBattle() override;
  void DoTick() override;
  void DoLinked(Fighter& fighter) override;
  void DoSkillFired(Fighter& fighter, const HeldSkill& skill, const SkillAim& aim) override;
  void DoBoardsCleared(Side& side) override;
  void DoEscape(Fighter& fighter) override;
  void DoSettleAll() override;

  // State 4, the last seconds, after which the battle ends.
  void EnterFinalPhase();
  // Best first.
  std::vector<Shared<Side>> Ranking() const;
  Shared<TraditionalPvpFightResult> ResultFor(const Fighter& fighter);

 private:
  bool PlaysOnAfterFirstFinisher() const;
  void EndIfDecided();
  void RenewIdleDeadline(Fighter& fighter);
  void RenewIdleDeadline(Fighter& fighter, int64_t now, const DateTime& wallNow);
  void PutOutIdler(Fighter& fighter);
  void SettleEarly(Fighter& fighter);
  // Each idler still on the table hears his own settlement once more, with everyone's lines as they stand.
  void TellIdlersTheEnd();
  // Sends the settlement by the map's mode, and nothing else.
  void SendResult(int32_t userId, const Shared<TraditionalPvpFightResult>& result) const;
  // Whether an idler once put out is still told of those who finish after him, and of the end.
  bool TellsIdlersTheRest() const;
  Shared<TraditionalPvpPlayerFightResult> LineOf(const Fighter& fighter, const std::vector<Shared<Side>>& ranking);

  std::map<int32_t, int64_t> m_idleAt;        // by user id
  std::map<int32_t, int64_t> m_leftAt;        // by user id, when they escaped or idled out
  std::vector<int32_t> m_putOut;              // idlers still on this fight's table, who hear the rest of it
  std::map<int32_t, BrokenRecords> m_broken;  // by user id
  RaceRecords m_recordsBefore;
};

}  // namespace server
