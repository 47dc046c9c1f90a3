#pragma once

#include "appcore/fight/BaseFightController.h"
#include "client/fight/fight/props/PropsItems.h"

namespace client {

// The buttons of the player's skills. A click, or one of the keys 1 to 4, fires a skill at once, or after the player
// has picked a cell or a rival for it.
class BasePropsOperationPnl : public Component {
 public:
  void Init(IFightController& fightController, const std::string& propsItemRes, bool responseLongPress);
  void UnInit();

  // Both do nothing unless a skill is waiting for such a target.
  void OnClickPlayer(int32_t userId);
  void OnClickLineCell(const Shared<LineCell>& cell);
  // A skill that the server has let the player fire sounds on its button.
  void OnFireRsp(int32_t errorCode, const BasePropsSkill& skill);
  // Gives up the choice of a target.
  void ResetCurClickedProps();
  // Points a stuck player at a button, for that many milliseconds.
  void HintUseProps(int32_t autoCloseInterval);
  // Empty for another player's skill.
  Ref<BasePropsItem> TryGetBasePropsItem(const BasePropsSkill& skill) const;

 protected:
  virtual Ref<Node> ParentFor(const BasePropsSkill& skill) const = 0;
  virtual void AfterAddSkillItem(BasePropsItem&) {}
  virtual void BeforeRemoveSkillItem(BasePropsItem&) {}
  virtual Ref<BasePropsItem> ItemToHintAt() const = 0;
  virtual void OnFireToPlayerSkillClick() = 0;
  virtual void OnPropsClick(BasePropsItem& item);

  Ref<IFightController> m_fightController;

 private:
  // In the order of their hot keys.
  std::vector<Ref<BasePropsItem>> GetPropsItems() const;
  void AddSkillButton(const Shared<BasePropsSkill>& skill);
  void RemoveSkillButton(const Shared<BasePropsSkill>& skill);
  void UseProps(size_t slotIndex);
  void ShowHotKeys();
  // The waiting skill, if it is fired in that way; it then waits no longer.
  template <class Firing>
  Shared<Firing> TakeClickedSkill();

  std::string m_propsItemRes;
  bool m_responseLongPress = true;
  Ref<BasePropsItem> m_clickedProps;  // waits for its target
  Subscriptions m_whileBound;
};

}  // namespace client
