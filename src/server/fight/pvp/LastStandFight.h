#pragma once

#include "server/fight/pvp/LastStandResult.h"
#include "server/fight/pvp/PvpFight.h"

namespace server {

// Pairs keep coming, ever faster; combos send thorns to a target; whoever has no room left is out.
class LastStandFight : public PvpFight {
 public:
  using PvpFight::PvpFight;

  int32_t ChangeAttackMode(Fighter& fighter, LastStandAttackMode mode);

 protected:
  Shared<IFightContext> CreateContext(const Fighter& fighter) override;
  void SendSnapshot(Fighter& fighter) override;
  void DoOpen() override;
  void DoStartBattle() override;
  void DoTick() override;
  void DoLinked(Fighter& fighter) override;
  void DoBoardsCleared(Side& side) override;
  int32_t PrepareSkill(Fighter& fighter, const HeldSkill& skill, SkillAim& aim) override;
  void DoEscape(Fighter& fighter) override;
  void DoSettleAll() override;

 private:
  // Warnings on a board, which turn into thorns.
  struct Threat {
    Ref<Fighter> Target;
    LineGrid::CellList Cells;
    int64_t StrikesAt;
  };

  std::vector<Shared<Fighter>> Survivors() const;
  float SurvivingShare() const;
  const LastStandModeSpawner& Spawner() const;
  int64_t SpawnInterval() const;
  void Spawn();
  void HandOutSkills();
  void EnableHunt();
  void Retarget();
  void Retarget(Fighter& fighter, std::vector<Shared<Fighter>> rivals);
  void UpdateAttackBonus(Fighter& fighter);
  void Attack(Fighter& fighter, float extraBonus);
  void StrikeDueThreats();
  void KnockOut(Fighter& fighter);
  void Settle(Fighter& fighter);
  // Those who are still in, by the room that they have left, and then those who are out, the latest first.
  std::vector<LastStandRun> Standings() const;

  std::map<int32_t, LastStandRun> m_runs;  // by user id
  std::vector<Threat> m_threats;
  int64_t m_spawnInterval = 0;
  int64_t m_nextSpawnAt = 0;  // these three are battle times
  int64_t m_nextSkillAt = 0;
  int64_t m_nextRetargetAt = 0;
  bool m_isHuntEnabled = false;
};

}  // namespace server
