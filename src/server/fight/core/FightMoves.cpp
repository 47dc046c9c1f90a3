// What players do in a fight: links, skills and changes of sub-field.

#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/general/EC.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/SkillMessages.h"
#include "server/fight/board/Pieces.h"
#include "server/fight/core/Fight.h"
#include "server/fight/core/SkillEffects.h"

namespace server {

namespace {

// Each kind of aim has its own notice, and all four carry the cells that the effect reported, so
// clients learn what was touched as well as where the skill was aimed.
void Announce(const Fight& fight, int64_t skillId, const SkillAim& aim, const std::vector<int64_t>& cells) {
  switch (aim.At) {
    case SkillAim::Kind::Nothing:
      return fight.Broadcast(NotifyFireSkillMsg{skillId, cells});
    case SkillAim::Kind::Cell:
      return fight.Broadcast(NotifyFireSkillToCellMsg{skillId, aim.CellId, cells});
    case SkillAim::Kind::Pairs:
      return fight.Broadcast(NotifyFireSkillToCellsMsg{skillId, cells});
    case SkillAim::Kind::Player:
      return fight.Broadcast(NotifyFireSkillToPlayerMsg{skillId, aim.UserId, cells});
  }
}

}  // namespace

// Each check returns before the combo, the hit and the counters, so a rejected link costs the
// player nothing. CheckLink also fills in the path that the hook and the notice use.
int32_t Fight::Link(Fighter& fighter, EntityIdPair pair) {
  if (!IsBattling() || !fighter.IsPlaying()) return EC::CurStateRejectConnectCell;
  if (Now() < fighter.SilencedUntil) return EC::SkillSilenced;
  FightBoard& board = fighter.Board();
  LineGrid::Points path;
  if (const int32_t error = board.CheckLink(pair, path)) return error;

  // Worked out before the hit but stored after it: DoBeforeLink is handed the coming count while
  // the context still holds the old one.
  const int32_t combo = NextCombo(fighter);
  DoBeforeLink(fighter, pair, path, combo);
  const auto cleared = board.Hit({board.Grid()->GetCell(pair.StartCellId), board.Grid()->GetCell(pair.EndCellId)});
  ++fighter.LinkCount;
  // Must come before CountCleared, because LevelFight::DoCleared reads ComboCount for its bonus
  // and would otherwise score this link by the previous count.
  SetCombo(fighter, combo);
  CountCleared(fighter, cleared, LineCellDamageType::Link);
  Broadcast(NotifyConnectLineCellMsg{fighter.UserId, fighter.Side->Union(), path, pair.StartCellId, pair.EndCellId});
  DoLinked(fighter);
  Review(*fighter.Side);
  return EC::Success;
}

// The first link of a run counts 0, as the client's prediction does.
int32_t Fight::NextCombo(const Fighter& fighter) const {
  // The deadline itself still counts. With a window of 5 seconds, a link at 10,000 ms sets the end
  // to 15,000: the next link at 15,000 gives 1, but at 15,001 the run starts again at 0.
  return fighter.ComboEndsAt && Now() <= *fighter.ComboEndsAt ? fighter.Context->ComboCount() + 1 : 0;
}

void Fight::SetCombo(Fighter& fighter, int32_t combo) {
  IFightContext& context = *fighter.Context;
  // On the fight's clock, which NextCombo compares with; ComboDeadline below holds the same window
  // as a date and time.
  fighter.ComboEndsAt = Now() + int64_t{1000} * Rules().ComboCountDownSecond;
  context.ComboCount.Set(combo);
  context.MaxComboCount.Set(std::max(context.MaxComboCount(), combo));
  context.ComboDeadline.Set(DateTime::Now().AddSeconds(Rules().ComboCountDownSecond));
}

void Fight::CountCleared(Fighter& fighter, const ClearedPieces& cleared, LineCellDamageType cause) {
  // DoCleared overrides rely on this: LevelFight's takes the last piece of the list, which an
  // empty one does not have.
  if (cleared.empty()) return;
  const auto count = static_cast<int32_t>(cleared.size());
  // What the server clears to break a stalemate is the board's loss, and nobody's gain.
  if (cause != LineCellDamageType::None) {
    fighter.Context->ErasedCellsCount.Add(count);
    // A pair of gifts holds one skill.
    int32_t gifts = 0;
    for (const LineCellDieInfo& piece : cleared) {
      const auto& skills = piece.CellDefine->DropSkills;
      // The counter moves only on pieces that hold skills, so the first, third and fifth gift give
      // a use: four gifts cleared together give two.
      if (!skills.empty() && gifts++ % 2 == 0) GiveSkillUse(fighter, SafeRandom::Instance().Range(skills));
    }
  }
  DoCleared(fighter, cleared, cause);
  // Added for any cause, as Side::PiecesLeft is worked out from it.
  fighter.Side->Team->TotalDestroyedPieceCount.Add(count);
}

// The context and the fighter share one status object, so a change to it shows in both. Without a
// number of uses the define's own limit holds, and a limit of 0 or less means no limit to
// HeldSkill::IsSpent.
HeldSkill& Fight::GiveSkill(Fighter& fighter, const Shared<PropsSkillDefine>& define, std::optional<int32_t> uses) {
  const auto status = New<PropsSkillStatus>();
  status->SyncId.Set(NextSyncId());
  status->UserId.Set(fighter.UserId);
  status->DefineName.Set(define->Name);
  status->MaxCanFireCount.Set(uses.value_or(define->MaxFireCount));
  fighter.Context->PropsSkillsStatus.Add(status->EntityId(), status);
  return fighter.Skills[status->EntityId()] = {status, define};
}

void Fight::GiveSkillUse(Fighter& fighter, const std::string& defineName) {
  for (auto& [id, skill] : fighter.Skills) {
    if (skill.Define->Name != defineName) continue;
    // An unlimited skill is left alone: adding 1 to a limit of 0 would cut it down to a single
    // use.
    if (skill.Status->MaxCanFireCount() > 0) skill.Status->MaxCanFireCount.Add(1);
    return;
  }
  GiveSkill(fighter, DefineManager::Instance().GetDefine<PropsSkillDefine>(defineName), 1).Disposable = true;
}

int32_t Fight::CheckSkill(const Fighter& fighter, const HeldSkill& skill) const {
  if (!IsBattling() || !fighter.IsPlaying()) return EC::CurStateRejectFireSkill;
  if (Now() < fighter.SilencedUntil) return EC::SkillSilenced;
  if (skill.IsSpent()) return EC::PropsSkillCanFireCountIsZero;
  return Now() < skill.ReadyAt ? EC::PropsSkillInCdTime : EC::Success;
}

// A fighter's own side, himself included, is no target. The shield belongs to the side, so it
// covers every member until its time is reached.
int32_t Fight::CheckTarget(const Fighter& attacker, const Shared<Fighter>& target) const {
  if (!target || target->Side == attacker.Side || !target->IsPlaying()) return EC::InvalidSkillTarget;
  return Now() < target->Side->ShieldedUntil ? EC::TargetIsInvincible : EC::Success;
}

// Nothing is charged or counted until Apply has succeeded, so a refused shot uses up neither the
// skill nor its cooldown.
int32_t Fight::FireSkill(Fighter& fighter, int64_t skillId, SkillAim& aim) {
  if (!fighter.Skills.contains(skillId)) return EC::SkillNotExist;
  // This reference must outlive CountCleared, which may add gifts to the same map; inserting into
  // a std::map leaves its other entries in place.
  HeldSkill& skill = fighter.Skills.at(skillId);
  const SkillEffect* effect = SkillEffect::Of(*skill.Define);
  if (!effect || effect->At != aim.At) return EC::InvalidSkillTarget;
  if (const int32_t error = CheckSkill(fighter, skill)) return error;
  if (const int32_t error = PrepareSkill(fighter, skill, aim)) return error;

  const bool isAttack = aim.At == SkillAim::Kind::Player;
  // Looked up after PrepareSkill, which may still change the aim. A skill not fired at a player
  // gets its owner as target and skips CheckTarget.
  const Shared<Fighter> target = FindFighter(isAttack ? aim.UserId : fighter.UserId);
  if (const int32_t error = isAttack ? CheckTarget(fighter, target) : EC::Success) return error;
  SkillShot shot{*skill.Define, aim, fighter, *target, Now()};
  if (const int32_t error = effect->Apply(shot)) return error;

  skill.ReadyAt = Now() + skill.Define->CDTime;
  skill.Status->RemainMilliseconds.Set(std::max(skill.Define->CDTime, 0));
  skill.Status->FiredCount.Add(1);
  fighter.Context->UsingPropsTimes.Add(1);
  if (isAttack) ++fighter.AttackCount;
  CountCleared(fighter, shot.Cleared, LineCellDamageType::Props);
  Announce(*this, skillId, aim, Pieces::IdsOf(shot.Cells));
  // LevelFight takes the booster out of the bag here, once the shot is certain.
  DoSkillFired(fighter, skill, aim);
  Review(*fighter.Side);
  return EC::Success;
}

int32_t Fight::ChangeSubfield(Fighter& fighter, int32_t index) {
  // A board that defines no sub-fields still has index 0; one with three accepts 0 to 2.
  if (index < 0 || index >= std::max(BoardDefine().SubfieldCount, 1)) return EC::InvalidArg;
  fighter.Context->SubfieldIndex.Set(index);
  Broadcast(NotifySubfieldIndexChangedMsg{fighter.UserId, index});
  return EC::Success;
}

}  // namespace server
