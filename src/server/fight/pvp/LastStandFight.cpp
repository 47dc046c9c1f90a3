/*
 * Runs a battle in which boards keep filling until at most one fighter is left or time runs out.
 * DoTick drives everything by battle time: it strikes due threats, picks targets, hands out
 * skills, opens the hunt and adds pairs. Links reach Attack through DoLinked, and Attack leaves
 * warnings on the targets' boards that StrikeDueThreats converts later. A board that takes no more
 * spawned pairs leads to KnockOut, which fixes the place, settles the fighter and may end the
 * battle. DoOpen must come first, because it creates the m_runs entries that the other methods
 * look up with at().
 */
#include "server/fight/pvp/LastStandFight.h"

#include "common/core/Numbers.h"
#include "common/random/SafeRandom.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/LastStandMessages.h"
#include "serialisation/fight/RestoreMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "server/fight/board/Pieces.h"
#include "server/fight/core/FightTuning.h"

namespace server {

namespace {

// Stands for no union in the target fields and for no user in a skill's aim.
constexpr int32_t Nobody = -1;
// In milliseconds of battle time, like the times it is added to.
constexpr int64_t RetargetInterval = 4000;

// Relies on CreateContext, which gives each fighter this type of context; the result of the cast
// is not checked.
LastStandModeFightContext& ContextOf(const Fighter& fighter) {
  return *fighter.Context.As<LastStandModeFightContext>();
}

int32_t PiecesOf(const Shared<Fighter>& fighter) { return fighter->Board().PieceCount(); }

template <class Row>
bool Covers(const Row& row, float share) {
  // Both ends are inclusive, so a share on the border of two rows fits both, and the callers take
  // the row listed first.
  return row.FightingPlayersMinPercent <= share && share <= row.FightingPlayersMaxPercent;
}

}  // namespace

Shared<IFightContext> LastStandFight::CreateContext(const Fighter& fighter) {
  const auto context = New<LastStandModeFightContext>();
  context->PlayerInfo = fighter.Profile;
  context->AttackMode.Set(LastStandAttackMode::Random);
  context->AttackTargetsUnion.clear();
  context->DefeatedUnionsId.clear();
  return context;
}

void LastStandFight::SendSnapshot(Fighter& fighter) {
  const auto data = New<LastStandModeRestoreFightSyncData>();
  FillSnapshot(*data);
  Send(fighter.UserId, LastStandModeRestoreSyncDataMsg{data});
}

void LastStandFight::DoOpen() {
  PvpFight::DoOpen();
  for (const auto& fighter : Fighters()) m_runs[fighter->UserId].Fighter = fighter;
  m_nextSkillAt = int64_t{1000} * Rules().RandomSkillStartTime;
}

void LastStandFight::DoStartBattle() {
  // Each state's callback enters the next one, and pairs are spawned only in the last of the
  // three.
  EnterState(PVPFightStateId::RelaxedBattlingState, Rules().EnableLastStandModeSpawnerTime, [this] {
    EnterState(PVPFightStateId::LastStandSpawnReadyState, Spawner().ReadyDuration, [this] {
      // Battle time already used comes off the limit: with a limit of 300 seconds and 45 gone,
      // 255000 ms remain. The clamp to 0 covers earlier states that outlast the limit.
      const int64_t timeLeft = int64_t{1000} * Rules().SecondsLimit - BattleTime();
      EnterState(PVPFightStateId::LastStandSpawnState, std::max<int64_t>(timeLeft, 0), [this] { EndBattle(); });
    });
  });
}

void LastStandFight::DoTick() {
  PvpFight::DoTick();
  // Checked after the base class has let the robots move, so the timed steps below see the state
  // as it is then.
  if (!IsBattling()) return;
  StrikeDueThreats();
  // m_nextRetargetAt starts at 0, so the first battling tick already gives everyone a target.
  if (BattleTime() >= m_nextRetargetAt) Retarget();
  if (BattleTime() >= m_nextSkillAt) HandOutSkills();
  if (!m_isHuntEnabled && BattleTime() >= int64_t{1000} * Rules().EnableHuntTimeSeconds) EnableHunt();
  // m_nextSpawnAt also starts at 0, so the first pairs arrive on the first tick of the spawn
  // state.
  if (StateId() == PVPFightStateId::LastStandSpawnState && BattleTime() >= m_nextSpawnAt) Spawn();
}

// Returns a list of its own, so callers can go on looping over it while KnockOut changes who is
// still playing.
std::vector<Shared<Fighter>> LastStandFight::Survivors() const {
  auto survivors = Fighters();
  std::erase_if(survivors, [](const auto& fighter) { return !fighter->IsPlaying(); });
  return survivors;
}

float LastStandFight::SurvivingShare() const {
  return static_cast<float>(Survivors().size()) / static_cast<float>(Fighters().size());
}

const LastStandModeSpawner& LastStandFight::Spawner() const {
  for (const auto& spawner : Rules().LastStandModeSpawner) {
    if (Covers(spawner, SurvivingShare())) return spawner;
  }
  // Reached when no row covers the share, so the rules must hold at least one row.
  return Rules().LastStandModeSpawner[0];
}

int64_t LastStandFight::SpawnInterval() const {
  const FightTuning& tuning = FightTuning::Get();
  const int64_t steps = BattleTime() / std::max(tuning.SpawnSpeedUpInterval, 1);
  // The speed grows in steps, so the interval shrinks as a quotient: 6000 with a speed-up of 0.1
  // after 5 steps gives 6000 / 1.5 = 4000. MinSpawnInterval is the floor, and the max above guards
  // against division by zero.
  const double interval = Spawner().SpawnSpeed / (1.0 + tuning.SpawnSpeedUp * static_cast<double>(steps));
  return std::max(RoundToInt(interval), tuning.MinSpawnInterval);
}

void LastStandFight::Spawn() {
  const int64_t before = std::exchange(m_spawnInterval, SpawnInterval());
  m_nextSpawnAt = BattleTime() + m_spawnInterval;
  // An earlier interval of 0 means that this is the first spawn, which is no change to announce.
  if (before != 0 && before != m_spawnInterval)
    Broadcast(NotifyLastStandSpawnerIntervalChangedMsg{before, m_spawnInterval, DateTime::Now()});
  for (const auto& fighter : Survivors()) {
    // An empty result means that no pair could be placed. KnockOut may end the battle in the
    // middle of this loop; the IsBattling test then spares those who come later in the list, so
    // the last survivor is not knocked out as well.
    if (IsBattling() && fighter->Board().AddPairs(Spawner().SpawnTimes).empty()) KnockOut(*fighter);
  }
}

// One skill for each of the two slots that is empty.
void LastStandFight::HandOutSkills() {
  m_nextSkillAt = BattleTime() + int64_t{1000} * Rules().RandomSkillInterval;
  for (const auto& fighter : Survivors()) {
    for (const auto& [slot, drops] : {std::pair(LastStandSkillCategory::Assist, &Rules().AssistSkills),
                                      std::pair(LastStandSkillCategory::Attack, &Rules().AttackSkills)}) {
      const auto isInSlot = [wanted = slot](const auto& held) { return held.second.Define->Category == wanted; };
      // A skill still held blocks its category, so unused skills do not pile up from round to
      // round.
      if (std::ranges::any_of(fighter->Skills, isInSlot)) continue;
      if (const auto name = PropsSkillDropHelper::Drop(*drops, false)) GiveSkillUse(*fighter, *name);
    }
  }
}

// The flag set here keeps DoTick from calling this again. Hunt targets are not chosen yet; they
// stay at Nobody until the next Retarget.
void LastStandFight::EnableHunt() {
  m_isHuntEnabled = true;
  for (const auto& fighter : Survivors()) {
    ContextOf(*fighter).HuntEnabled.Set(true);
    if (fighter->IsWatching) Send(fighter->UserId, NotifyEnableHuntMsg{true});
  }
}

int32_t LastStandFight::ChangeAttackMode(Fighter& fighter, LastStandAttackMode mode) {
  using enum LastStandAttackMode;
  // The mode may hold any number, so the range is checked first. Hunt is refused until EnableHunt
  // has run, because there is no hunt target before that.
  if (mode < Random || mode > Counter) return EC::InvalidArg;
  if (!fighter.IsPlaying() || (mode == Hunt && !m_isHuntEnabled)) return EC::InvalidOperation;
  ContextOf(fighter).AttackMode.Set(mode);
  Send(fighter.UserId, NotifyLastStandAttackModeChangedMsg{fighter.UserId, mode});
  // Retargeted at once, so that the next attack already follows the new mode.
  if (IsBattling()) Retarget(fighter, Survivors());
  return EC::Success;
}

void LastStandFight::Retarget() {
  m_nextRetargetAt = BattleTime() + RetargetInterval;
  const auto survivors = Survivors();
  for (const auto& fighter : survivors) Retarget(*fighter, survivors);
}

// Takes the rivals by value because it removes the fighter from them. With nobody else left, the
// old targets stay as they are.
void LastStandFight::Retarget(Fighter& fighter, std::vector<Shared<Fighter>> rivals) {
  std::erase(rivals, Share(&fighter));
  if (rivals.empty()) return;
  LastStandModeFightContext& context = ContextOf(fighter);
  // A random target is kept while it is still among the rivals. It is redrawn once it is out, or
  // after Attack has reset it to Nobody.
  const auto isStillTarget = [&](const auto& rival) { return rival->Side->Union() == context.RandomTargetUnion(); };
  if (std::ranges::none_of(rivals, isStillTarget))
    context.RandomTargetUnion.Set(SafeRandom::Instance().Range(rivals)->Side->Union());
  // Hunt aims at the board with the fewest pieces and Bully at the one with the most; on a tie the
  // first in the list is taken.
  context.HuntTargetUnion.Set(m_isHuntEnabled ? std::ranges::min(rivals, {}, &PiecesOf)->Side->Union() : Nobody);
  context.BullyTargetUnion.Set(std::ranges::max(rivals, {}, &PiecesOf)->Side->Union());

  std::vector<int32_t> targets;
  if (context.AttackMode() == LastStandAttackMode::Hunt) targets = {context.HuntTargetUnion()};
  if (context.AttackMode() == LastStandAttackMode::Bully) targets = {context.BullyTargetUnion()};
  for (const auto& rival : rivals) {
    // Reads the rivals' lists as they stand now. In a pass over everyone, rivals further down the
    // list still show their previous targets.
    const bool aimsAtMe = ContextOf(*rival).AttackTargetsUnion.Contains(context.Union());
    if (aimsAtMe && context.AttackMode() == LastStandAttackMode::Counter) targets.push_back(rival->Side->Union());
  }
  // Covers Random mode, and Counter mode while nobody aims at this fighter.
  if (targets.empty()) targets = {context.RandomTargetUnion()};
  if (!std::ranges::equal(targets, context.AttackTargetsUnion)) {
    context.AttackTargetsUnion = targets;
    Broadcast(NotifyLastStandAttackTargetsChangedMsg{fighter.UserId, targets});
  }
  UpdateAttackBonus(fighter);
}

void LastStandFight::UpdateAttackBonus(Fighter& fighter) {
  LastStandModeFightContext& context = ContextOf(fighter);
  // For example, 2 defeats at 0.1 and a combo of 5 at 0.02 make 0.3; a counter addition of 0.2
  // makes 0.5. The survival row is added on top, and the sum is then capped.
  float bonus = Rules().DefeatATKAddition * static_cast<float>(context.DefeatedUnionsId.size()) +
                Rules().ComboATKAddition * static_cast<float>(context.ComboCount());
  if (context.AttackMode() == LastStandAttackMode::Counter) bonus += Rules().CounterATKAddition;
  const auto survival = std::ranges::find_if(Rules().SurvivalATKAdditions,
                                             [this](const auto& row) { return Covers(row, SurvivingShare()); });
  if (survival != Rules().SurvivalATKAdditions.end()) bonus += survival->ATKAddition;
  context.ATKAddition.Set(std::min(bonus, Rules().LastStandMaxATKAddition));
}

void LastStandFight::DoLinked(Fighter& fighter) {
  // Must precede Attack, which reads the stored bonus, so that the present combo counts.
  UpdateAttackBonus(fighter);
  const int32_t beyondFirst = fighter.Context->ComboCount() - Rules().LastStandFirstAttackCombo;
  // With a first attack at combo 4 and an interval of 3, attacks go out at 4, 7, 10 and so on. The
  // max avoids a remainder by zero.
  if (beyondFirst >= 0 && beyondFirst % std::max(Rules().LastStandAttackComboInterval, 1) == 0) Attack(fighter, 0);
}

void LastStandFight::DoBoardsCleared(Side& side) { Attack(*side.Members.front(), Rules().EraseAllATKAddition); }

void LastStandFight::Attack(Fighter& fighter, float extraBonus) {
  const LastStandModeFightContext& context = ContextOf(fighter);
  // The extra bonus comes on top of the already capped addition, so only LastStandMaxAttackedHurt
  // bounds it. A base of 2 with additions of 0.5 and 1 gives 2 * 2.5 = 5 pairs.
  const float force = static_cast<float>(Rules().LastStandBaseAttackForce) * (1 + context.ATKAddition() + extraBonus);
  const int32_t pairs = FloorToInt(std::min(force, Rules().LastStandMaxAttackedHurt));
  Broadcast(NotifyLastStandLaunchAttackMsg{fighter.UserId, context.AttackTargetsUnion});
  for (const auto& target : Survivors()) {
    // The shield is measured against Now(), not against battle time as the threats are.
    if (!context.AttackTargetsUnion.Contains(target->Side->Union()) || Now() < target->Side->ShieldedUntil) continue;
    const auto warnings = target->Board().AddPairs(pairs, Rules().LastStandPreAttackCellDefineName);
    // A board without room takes no warnings and gives no credit, but it is not knocked out here;
    // only Spawn does that.
    if (warnings.empty()) continue;
    // Counts cells, not pairs. LastAttacker is kept beside it so that KnockOut knows whom to
    // credit.
    m_runs.at(target->UserId).CellsFrom[fighter.UserId] += static_cast<int32_t>(warnings.size());
    m_runs.at(target->UserId).LastAttacker = fighter.UserId;
    m_threats.push_back({target, warnings, BattleTime() + Spawner().ReadyDuration});
  }
  if (context.AttackMode() != LastStandAttackMode::Random) return;
  // Resetting the target forces Retarget to draw again, so random attacks spread out. The draw may
  // still fall on the same rival.
  ContextOf(fighter).RandomTargetUnion.Set(Nobody);
  Retarget(fighter, Survivors());
}

void LastStandFight::StrikeDueThreats() {
  // The predicate does the work as well: it converts the cells of a due threat and then returns
  // true to drop it, so each threat strikes once.
  std::erase_if(m_threats, [this](const Threat& threat) {
    if (BattleTime() < threat.StrikesAt) return false;
    for (const auto& cell : threat.Cells) Pieces::Become(*cell, Rules().LastStandAttackCellDefineName, "");
    return true;
  });
}

int32_t LastStandFight::PrepareSkill(Fighter& fighter, const HeldSkill&, SkillAim& aim) {
  if (aim.At != SkillAim::Kind::Player) return EC::Success;
  // Whatever target came with the aim is replaced by one of the fighter's attack targets. With
  // several, the last in the list wins; with none, it stays at Nobody.
  aim.UserId = Nobody;
  for (const auto& rival : Survivors()) {
    if (ContextOf(fighter).AttackTargetsUnion.Contains(rival->Side->Union())) aim.UserId = rival->UserId;
  }
  return EC::Success;
}

void LastStandFight::DoEscape(Fighter& fighter) {
  // Cleared before KnockOut reads it, so that whoever struck last gets no defeat for a fighter who
  // walked away.
  m_runs.at(fighter.UserId).LastAttacker = 0;
  // Earns the spoils as a loss at the last place. This has to come before KnockOut, since a later
  // Earn cannot change them.
  PvpFight::DoEscape(fighter);
  if (!IsOver()) KnockOut(fighter);
}

void LastStandFight::KnockOut(Fighter& fighter) {
  LastStandRun& run = m_runs.at(fighter.UserId);
  run.Duration = BattleTime();
  // The fighter's own Place is still 0 and is counted too: of 5 fighters the first out gets 5, the
  // next 4.
  run.Place =
      static_cast<int32_t>(std::ranges::count_if(m_runs, [](const auto& one) { return one.second.Place == 0; }));
  ContextOf(fighter).Out.Set(true);
  ContextOf(fighter).AttackTargetsUnion.clear();

  auto attackers = List<int32_t>::Empty();
  if (const auto attacker = FindFighter(run.LastAttacker)) {
    attackers.push_back(attacker->UserId);
    ContextOf(*attacker).DefeatedUnionsId.push_back(fighter.Side->Union());
  }
  Broadcast(NotifyPlayerOutMsg{fighter.UserId, DateTime::Now(), attackers});
  // Place and Duration must be set by now, because Settle ranks everyone through Standings, and a
  // Place of 0 would count as still in.
  Settle(fighter);
  if (Survivors().size() < 2) return EndBattle();
  // Moves everyone who aimed at the fallen fighter to a new target and brings the attack bonuses
  // up to date.
  if (IsBattling()) Retarget();
}

void LastStandFight::DoSettleAll() {
  for (const auto& fighter : Survivors()) Settle(*fighter);
}

void LastStandFight::Settle(Fighter& fighter) {
  if (fighter.HasLeft()) return;
  fighter.Context->CompletedBattle.Set(true);
  MarkSettled(fighter);
  // Robots are marked as settled but get no result and no spoils.
  if (fighter.IsRobot()) return;
  const auto result = LastStandResultFor(fighter, Standings());
  result->FightId = Id();
  const Spoils& spoils = Earn(fighter, result->Ranking, result->IsWin);
  spoils.Describe(*result);
  result->RankScore = spoils.Score();
  result->DroppedPoint = spoils.Points();
  result->DroppedBoxDefineName = spoils.BoxName();
  if (fighter.IsWatching) Send(fighter.UserId, NotifyLastStandSettleMsg{result});
  Hold(fighter, FightTuning::Get().QuitTimeout);
}

std::vector<LastStandRun> LastStandFight::Standings() const {
  std::vector<LastStandRun> runs;
  for (const auto& [userId, run] : m_runs) runs.push_back(run);
  // Place 0 sorts first, and among those the fewest pieces lead. If B and C are in with 40 and 22
  // pieces and A went out as third, the order is C, B, A.
  std::ranges::stable_sort(runs, {},
                           [](const auto& run) { return std::pair(run.Place, run.Fighter->Board().PieceCount()); });
  for (int32_t place = 1; LastStandRun & run : runs) {
    // Only the copies change: a survivor gets the time so far and a provisional place, while
    // m_runs keeps its 0.
    if (run.Place == 0) run.Duration = BattleTime();
    run.Place = place++;
  }
  return runs;
}

}  // namespace server
