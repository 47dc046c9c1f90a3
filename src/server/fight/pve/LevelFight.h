#pragma once

#include "models/data/pve/PVELevel.h"
#include "models/fight/context/PVEFightContext.h"
#include "models/fight/results/PVEModeFightResult.h"
#include "server/fight/core/Fight.h"

namespace server {

// One player against the clock: collect the level's targets, or clear its board. Requests throw a `Refusal`.
class LevelFight : public Fight {
 public:
  // The passive skills have been paid for.
  LevelFight(FightSetup setup, std::vector<Shared<PropsSkillDefine>> passives);

  bool IsBattling() const override;
  int32_t UseSettleProps(Fighter& fighter, const std::string& name) override;

  void EndIntro();
  // Clears all around the cell, and returns the ids of what it cleared.
  std::vector<int64_t> UseBomb(int64_t cellId);
  void BuyProps(const std::string& goodsName);
  // While the revive is on offer.
  void Revive(bool byAd);
  void GiveUp();

 private:
  Shared<IFightContext> CreateContext(const Fighter& fighter) override;
  void SendSnapshot(Fighter& fighter) override;
  void DoOpen() override;
  void DoBegin() override;
  int64_t StandbyTimeout() const override { return 0; }  // a story may be playing
  int64_t HandsOffDuration() const override { return 0; }
  void DoTick() override;
  void DoLinked(Fighter& fighter) override;
  void DoCleared(Fighter& fighter, const ClearedPieces& cleared, LineCellDamageType cause) override;
  void DoBoardsCleared(Side&) override { Finish(true); }
  int32_t PrepareSkill(Fighter& fighter, const HeldSkill& skill, SkillAim& aim) override;
  void DoSkillFired(Fighter& fighter, const HeldSkill& skill, const SkillAim& aim) override;
  void DoGrantAwards(Fighter& fighter) override;

  Fighter& Hero() const { return *Fighters().front(); }
  void Apply(const PropsSkillDefine& passive);
  void SetTargets();
  void OfferBag();
  void RunClock(int64_t milliseconds);
  void AwardBombIfDue(LinePoint at);
  void ChargeRevive(Player& player) const;
  void Finish(bool isWin);
  void Settle();

  Shared<PVELevel> m_level;
  std::vector<Shared<PropsSkillDefine>> m_passives;
  Shared<PVEFightContext> m_context = New<PVEFightContext>();
  Shared<PVEModeFightResult> m_result = New<PVEModeFightResult>();
  std::map<int64_t, std::string> m_bagProps;  // by the skill's id: the props that each firing uses up
  int64_t m_timeLimit;
  int32_t m_bombInterval;
  float m_targetShare = 1;
  int64_t m_hintAt = 0;
  bool m_wasRevived = false;
  bool m_hasUsedAd = false;
  bool m_isDoubled = false;
};

}  // namespace server
