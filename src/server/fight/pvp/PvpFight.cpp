/*
 * Carries the course shared by fights between players: count-down, battle, end, pre-settlement and
 * settlement. DoBegin starts the replay and hands over to the subclass's DoStartBattle; EndBattle
 * later leads to its DoSettleAll. In between, the hooks for links, board changes and skills write
 * to the replay, and DoTick moves the robots. Spoils are created once per fighter by Earn and kept
 * by user id, for bonuses and for the final grant.
 */
#include "server/fight/pvp/PvpFight.h"

#include "common/random/SafeRandom.h"
#include "models/account/PlayerInfo.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "models/progression/ScoreManager.h"
#include "server/fight/core/FightTuning.h"

namespace server {

bool PvpFight::IsBattling() const {
  return StateId() == PVPFightStateId::RelaxedBattlingState || StateId() == PVPFightStateId::SeriousBattlingState ||
         StateId() == PVPFightStateId::LastStandSpawnReadyState || StateId() == PVPFightStateId::LastStandSpawnState;
}

void PvpFight::DoOpen() {
  for (const auto& fighter : Fighters()) {
    // RobotLevel has a random part, so robots in the same fight can differ in level.
    if (fighter->IsRobot()) m_robots.emplace_back(fighter, RobotLevel());
  }
}

// About the best person's tier, within what the board's rules allow.
int32_t PvpFight::RobotLevel() const {
  int32_t score = 0;
  for (const auto& fighter : Fighters()) {
    if (!fighter->IsRobot()) score = std::max(score, fighter->Profile->Score);
  }
  const int32_t level = ScoreManager::Instance().GetItem(score)->ScoreLevel + SafeRandom::Instance().Next(1, 4);
  // The lower bound is applied last and wins if the two ever cross. A level of 12 within 3 to 10
  // becomes 10.
  return std::max(std::min(level, Rules().MaxRobotLevel), Rules().MinRobotLevel);
}

void PvpFight::DoBegin() {
  EnterState(PVPFightStateId::ReadyBattleState, FightTuning::Get().ReadyDuration, [this] {
    // Must precede DoStartBattle: m_replay is empty until now, and the hooks below use it without
    // a check.
    StartReplay();
    DoStartBattle();
  });
}

void PvpFight::StartReplay() {
  m_replay = Replay::Begin(Id());
  ReplayRecord entering{
      .Mode = Map().GameMode, .GameType = Map().GameType, .LineGridFileDefineName = BoardDefine().Name};
  for (const auto& fighter : Fighters()) {
    // The cast doubles as a test: a context of another type gives null and is recorded as a
    // PVPFightContext.
    if (const auto context = fighter->Context.As<LastStandModeFightContext>()) {
      entering.LastStandModeFightContexts.push_back(context);
    } else {
      entering.PVPFightContexts.push_back(fighter->Context.As<PVPFightContext>());
    }
  }
  m_replay->Record(std::move(entering));
  // The opening boards go in after the contexts and before the FightStart mark.
  for (const auto& side : Sides()) m_replay->Follow(*side);
  m_replay->Record({.RecordType = ReplayRecordType::FightStart});
}

void PvpFight::DoTick() {
  for (Robot& robot : m_robots) robot.Tick(*this);
}

void PvpFight::DoBeforeLink(Fighter& fighter, EntityIdPair pair, const LineGrid::Points& path, int32_t combo) {
  // The link is not yet applied, so the stored maximum may lag behind this combo: 6 stored and a
  // combo of 7 records 7.
  const int32_t maxCombo = std::max(fighter.Context->MaxComboCount(), combo);
  m_replay->Record({.RecordType = ReplayRecordType::ConnectLineCell,
                    .ConnectLineCellRecord = {fighter.UserId, fighter.Side->Union(), path, pair.StartCellId,
                                              pair.EndCellId, combo, maxCombo}});
}

void PvpFight::DoBoardChanged(Side& side) { m_replay->Follow(side); }

void PvpFight::DoSkillFired(Fighter& fighter, const HeldSkill& skill, const SkillAim& aim) {
  // A skill that is not aimed at a player is recorded as aimed at its own user.
  const int32_t target = aim.At == SkillAim::Kind::Player ? aim.UserId : fighter.UserId;
  m_replay->Record({.RecordType = ReplayRecordType::FireSkill,
                    .FireSkillRecord = {fighter.UserId, target, skill.Define->DisplayName}});
}

void PvpFight::EndBattle() {
  // Both a timer and a knock-out can end a battle; only the first call enters the end states.
  if (std::exchange(m_isOver, true)) return;
  EnterState(PVPFightStateId::BattleendState, FightTuning::Get().EndDuration, [this] {
    EnterState(PVPFightStateId::BattlePreSettleState, FightTuning::Get().PreSettleDuration, [this] { DoSettleAll(); });
  });
}

const Spoils& PvpFight::Earn(const Fighter& fighter, int32_t place, bool isWin) {
  const IFightContext& context = *fighter.Context;
  const SeasonFight feats{.FightId = Id(),
                          .MaxComboCount = context.MaxComboCount(),
                          .ErasedCellsCount = context.ErasedCellsCount(),
                          .Duration = static_cast<int32_t>(BattleTime() / 1000),
                          .UsedProps = context.UsingPropsTimes(),
                          .AttackProps = fighter.AttackCount};
  const Spoils::Standing standing{
      Map().GameMode, place, static_cast<int32_t>(Sides().size()), isWin, fighter.HasEscaped || context.IsAFK(), feats};
  // try_emplace leaves an existing entry alone, so a later call with another place returns the
  // first spoils. The reference stays valid as more fighters are added, since map entries do not
  // move.
  return m_spoils.try_emplace(fighter.UserId, fighter.Player, standing).first->second;
}

int32_t PvpFight::UseSettleProps(Fighter& fighter, const std::string& name) {
  // Bonuses are accepted only between settlement and departure, and only from those who have
  // earned spoils.
  if (fighter.Progress != Fighter::Stage::Settled || !m_spoils.contains(fighter.UserId)) return EC::InvalidOperation;
  return m_spoils.at(fighter.UserId).UseBonus(name);
}

// The number of sides serves as the last place. The grant is made at once, without waiting for
// settlement.
void PvpFight::DoEscape(Fighter& fighter) { Earn(fighter, static_cast<int32_t>(Sides().size()), false).Grant(); }

void PvpFight::DoGrantAwards(Fighter& fighter) {
  // Fighters without spoils, such as robots that were never passed to Earn, are skipped.
  if (m_spoils.contains(fighter.UserId)) m_spoils.at(fighter.UserId).Grant();
}

}  // namespace server
