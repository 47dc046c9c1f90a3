#pragma once

#include "appcore/fight/BaseFightController.h"
#include "client/fight/fight/props/EffectDurations.h"

namespace appcore {
class PairSkill;
struct PathHint;
}  // namespace appcore

namespace client {

class BasePropsOperationPnl;
class CellCheckerboard;

// What the effects of skills ask of the fight's view that holds them. The view stands above them, and is reached
// through this alone.
class ISkillEffectsView {
 public:
  // The main board: the player's own, or the one that is watched.
  virtual const Ref<CellCheckerboard>& MyCheckerboard() const = 0;
  // Empty where the player only watches.
  virtual const Ref<BasePropsOperationPnl>& PropsPanel() const = 0;
  // The block that stands for a player, for effects to fly from and to; empty where the mode has none.
  virtual Ref<Node> TrgGetPlayerStatus(int32_t userId) const = 0;
  // For that many milliseconds; a second call takes the place of the first.
  virtual void ShowWuDiEffect(int32_t duration) = 0;
  // What the effects are spawned under.
  virtual NodeRef EffectsLayer() const = 0;

 protected:
  ~ISkillEffectsView() = default;
};

// Shows every firing of every skill of a fight: its sound, its flight from player to player, its mark on the target's
// card, and what it does to the player's own board. The looks are the templates that the skill's define names.
class SkillEffects : public Object {
 public:
  explicit SkillEffects(ISkillEffectsView& view) : m_view(view) {}

  // The players' cards must be there by now.
  void Init(IFightController& fightController);
  void UnInit();

 private:
  void Watch(const Shared<BasePropsSkill>& skill);
  static void ReserveLooks(const PropsSkillDefine& define);
  void OnFire(BasePropsSkill& skill, int32_t attackerId, int32_t targetId, const List<int64_t>& cells);
  void DoOnAttackMe(BasePropsSkill& skill, int32_t attackerId, const List<int64_t>& cells);
  void Fly(const BasePropsSkill& skill, int32_t attackerId, int32_t targetId);
  void ShowFreeze(const PropsSkillDefine& define, int32_t attackerId);
  void ShowPath(const PathHint& hint);
  void HitPairs(const PairSkill& skill, int32_t attackerId);
  void HitCell(const PropsSkillDefine& define, int64_t cellId, bool movesWithCell);
  // Under the view, and empty for an empty path.
  Ref<Node> Spawn(const std::string& path, Vec2 position);

  ISkillEffectsView& m_view;
  int32_t m_myUserId = 0;
  EffectDurationManager m_durations;
  std::map<int64_t, Subscriptions> m_watched;  // by the skill's id
  Subscriptions m_whileBound;
};

}  // namespace client
