/*
 * Shows what skills do: icons on the cards, marks on the player's board, sounds, and missiles
 * between players. Init watches the skills of the fight, and those added later, until they are
 * removed or UnInit is called. Each firing goes to OnFire, which extends the running state if the
 * skill has one, draws on the board if the player is the target, and sends a missile from attacker
 * to target. Looks come from the object pool through Spawn, which gives null for an empty path, so
 * callers check its result.
 */
#include "client/fight/fight/props/SkillEffects.h"

#include <numbers>

#include "appcore/fight/skills/LuoPanSkill.h"
#include "appcore/fight/skills/PairSkills.h"
#include "appcore/fight/skills/PlainSkills.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/ui/Views.h"
#include "engine/tween/NodeTweens.h"

namespace client {

namespace {

constexpr float FlightSeconds = 0.5f;

template <class... Kinds>
bool Is(const BasePropsSkill& skill) {
  // True if the skill is one of the kinds or derives from one.
  return (dynamic_cast<const Kinds*>(&skill) || ...);
}

}  // namespace

void SkillEffects::Init(IFightController& fightController) {
  UnInit();
  // Must be set before the first Watch, which compares owners with it.
  m_myUserId = fightController.MyContext()->UserId();
  for (const auto& [userId, context] : fightController.Contexts()) {
    const auto card = m_view.TrgGetPlayerStatus(userId);
    if (const auto list = card ? card->GetComponentInChildren<UISkillEffectDurationList>(true) : nullptr)
      list->Init(userId, m_durations);
  }
  for (const auto& [id, skill] : fightController.Skills()) Watch(skill);
  m_whileBound.Add(fightController.OnNotifySkillAdded, this, &SkillEffects::Watch);
  // The entry holds the subscriptions to that one skill, so they go with it.
  m_whileBound.Add(fightController.OnNotifySkillRemoved, this,
                   [this](const Shared<BasePropsSkill>& skill) { m_watched.erase(skill->SkillData()->EntityId()); });
}

void SkillEffects::UnInit() {
  m_whileBound.Clear();
  m_watched.clear();
  m_durations.UnInit();
}

void SkillEffects::Watch(const Shared<BasePropsSkill>& skill) {
  if (skill->Define()) ReserveLooks(*skill->Define());
  Subscriptions& whileHeld = m_watched[skill->SkillData()->EntityId()];
  whileHeld.Add(skill->OnFireEvent, this, &SkillEffects::OnFire);
  // Repeats are shown for the player's own compass alone; it has no branch in DoOnAttackMe.
  if (const auto compass = skill.As<LuoPanSkill>(); compass && skill->OwnerId() == m_myUserId)
    whileHeld.Add(compass->OnFireRepeatEvent, this,
                  [this](BasePropsSkill& fired) { ShowPath(dynamic_cast<PathHint&>(fired)); });
}

// Built when the skill is known, which for most is before the fight starts: several of one look may show at once, as
// five rivals fire at each other, and a pair skill marks each cell that it takes.
void SkillEffects::ReserveLooks(const PropsSkillDefine& define) {
  for (const auto& [path, count] : {std::pair{&define.FireEffect, 4},
                                    {&define.IAttackPlayerEffect, 2},
                                    {&define.IHitPlayerEffect, 2},
                                    {&define.HitEffect, 6}}) {
    if (!path->empty()) SceneObjectPool::Reserve(*path, count);
  }
}

void SkillEffects::OnFire(BasePropsSkill& skill, int32_t attackerId, int32_t targetId, const List<int64_t>& cells) {
  const PropsSkillDefine& define = *skill.Define();
  if (Is<MengYanSkill, DongJieSkill, WuDiSkill>(skill)) m_durations.AddSkillEffectDuration(targetId, define);
  // The board's effects need a grid, which may not be there yet; the state, the sound and the
  // missile do not depend on it.
  if (targetId == m_myUserId && m_view.MyCheckerboard()->LineGrid()) DoOnAttackMe(skill, attackerId, cells);
  if (!define.HitSound.empty()) UISound::PlayOneShot(define.HitSound);
  Fly(skill, attackerId, targetId);
}

// Also runs for skills that the player fires at himself, so attackerId may be his own.
void SkillEffects::DoOnAttackMe(BasePropsSkill& skill, int32_t attackerId, const List<int64_t>& cells) {
  const PropsSkillDefine& define = *skill.Define();
  CellCheckerboard& board = *m_view.MyCheckerboard();
  if (Is<ChongLieSkill>(skill)) {
    Spawn(define.HitEffect, board.GetNode().Position());
  } else if (Is<ZhaDanSkill, KongJianTunShiSkill, JingQueDaJiSkill>(skill)) {
    // A failed cast of a reference throws, so a kind may join this branch only if it is a
    // PairSkill; the next branch asks the same of PathHint.
    HitPairs(dynamic_cast<PairSkill&>(skill), attackerId);
  } else if (Is<ZhiNanZhenSkill>(skill)) {
    ShowPath(dynamic_cast<PathHint&>(skill));
  } else if (Is<MengYanSkill>(skill)) {
    board.ShowBlackMask(true, define.Duration);
  } else if (Is<DongJieSkill>(skill)) {
    ShowFreeze(define, attackerId);
  } else if (Is<WuDiSkill>(skill)) {
    m_view.ShowWuDiEffect(define.Duration);
  } else if (Is<TongHuaSkill, ZhangAiSkill, CellSkill>(skill)) {
    // The effect stays attached to its cell, except for a CellSkill, whose effect remains where it
    // was spawned.
    for (const int64_t id : cells) HitCell(define, id, !Is<CellSkill>(skill));
  }
}

// The player's own attack leaves from its button; everything else from the attacker's card.
void SkillEffects::Fly(const BasePropsSkill& skill, int32_t attackerId, int32_t targetId) {
  const PropsSkillDefine& define = *skill.Define();
  // A skill that the player fires at himself is not outgoing: it uses FireEffect and starts from
  // his card.
  const bool isOutgoing = attackerId == m_myUserId && targetId != m_myUserId;
  const Ref<Node> target = m_view.TrgGetPlayerStatus(targetId);
  Ref<Node> source = m_view.TrgGetPlayerStatus(attackerId);
  if (!source || !target) return;
  // The button may already have been removed with its skill; the card then stays the starting
  // point.
  if (const auto button = isOutgoing ? m_view.PropsPanel()->TryGetBasePropsItem(skill) : nullptr)
    source = &button->GetNode();

  const Ref<Node> missile = Spawn(isOutgoing ? define.IAttackPlayerEffect : define.FireEffect, source->Position());
  if (!missile) return;
  missile->Find("icon")->GetComponent<Image>()->SetSprite(
      SpriteAtlasHelper::GetSprite("SpriteAtlas/Props", define.Icon));
  const Vec2 end = target->Position();
  const Tween flight = Tweens::Fly(missile, end, FlightSeconds);
  // The path and the end point are copied, as this runs after the flight, when the arguments of
  // Fly may be gone. The hit shows where the card was at launch.
  if (isOutgoing) flight.OnComplete(&m_whileBound, [this, hit = define.IHitPlayerEffect, end] { Spawn(hit, end); });
}

void SkillEffects::ShowFreeze(const PropsSkillDefine& define, int32_t attackerId) {
  const Ref<Node> attacker = m_view.TrgGetPlayerStatus(attackerId);
  const Ref<Node> gust = attacker ? Spawn(define.HitEffect, attacker->Position()) : nullptr;
  if (!gust) return;
  const Vec2 way = m_view.MyCheckerboard()->GetNode().Position() - attacker->Position();
  // Turns the gust from the attacker's card toward the board, in degrees from the x axis: a way of
  // (100, 100) gives 45.
  gust->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

void SkillEffects::ShowPath(const PathHint& hint) {
  CellCheckerboard& board = *m_view.MyCheckerboard();
  // The grid is checked here again because a compass's repeat comes straight from its event, not
  // through OnFire.
  if (hint.Corners.empty() || !board.LineGrid()) return;
  board.CellCtrller()->BlinkCell(hint.StartPoint);
  board.CellCtrller()->BlinkCell(hint.EndPoint);
  for (const auto& line : board.CellCtrller()->GetLinkCornersPosition(hint.Corners))
    board.PlayLinkLightingEffect(line, true);
}

void SkillEffects::HitPairs(const PairSkill& skill, int32_t attackerId) {
  CellCheckerboard& board = *m_view.MyCheckerboard();
  int64_t endCellId = 0;
  for (const LineCellPair& pair : skill.CellPairs()) {
    HitCell(*skill.Define(), pair.StartCell->Id(), false);
    HitCell(*skill.Define(), pair.EndCell->Id(), false);
    // Ends up as the last pair's end cell that lies in the window, or 0 if none does.
    if (board.CellCtrller()->IsInWindow(pair.EndCell->LinePoint())) endCellId = pair.EndCell->Id();
  }
  // Called once after the loop, so that a skill which takes several pairs updates the board a
  // single time.
  board.UpdateComboInfoAndTotalValidCellsCount(attackerId == board.FightContext()->UserId(), endCellId);
}

void SkillEffects::HitCell(const PropsSkillDefine& define, int64_t cellId, bool movesWithCell) {
  const CellCheckerboard& board = *m_view.MyCheckerboard();
  const auto cell = board.LineGrid()->GetCell(cellId);
  // A cell that is gone, or has no item on the board, gets no effect.
  const auto item = cell ? board.CellCtrller()->GetCellItemUI(cell->LinePoint()) : nullptr;
  const auto effect = item ? Spawn(define.HitEffect, board.CellCtrller()->PositionOf(cell->LinePoint())) : nullptr;
  if (!effect) return;
  // The skill's own scale follows the size of the cells: 1.5 on items drawn at 0.8 gives 1.2.
  effect->SetScale({define.HitEffectScaleX * item->UIScale(), define.HitEffectScaleY * item->UIScale()});
  if (movesWithCell) effect->SetParent(item, true);
}

Ref<Node> SkillEffects::Spawn(const std::string& path, Vec2 position) {
  auto effect = path.empty() ? nullptr : SceneObjectPool::Allocate(path, m_view.EffectsLayer());
  if (effect) effect->SetPosition(position);
  return effect;
}

}  // namespace client
