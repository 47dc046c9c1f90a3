/*
 * Keeps one pooled button for each of the player's skills and carries a click through to the
 * firing. Init makes the buttons and follows skills that come and go; UnInit gives them back. A
 * click or hot key reaches OnPropsClick, which fires the skill at once or leaves its button in
 * m_clickedProps. OnClickPlayer or OnClickLineCell then takes it from there with the target, and a
 * second click on the same button gives it up.
 */
#include "client/fight/fight/props/BasePropsOperationPnl.h"

#include "appcore/fight/SkillInterfaces.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/FightTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/ui/input/GameInputEventController.h"

namespace client {

namespace {

// The index is the slot among the buttons, and the label shown is one higher. The length also sets
// how many buttons get a label.
constexpr std::array HotKeys{GameOperationType::UseProps1, GameOperationType::UseProps2, GameOperationType::UseProps3,
                             GameOperationType::UseProps4};

}  // namespace

COMPONENT(BasePropsOperationPnl);

void BasePropsOperationPnl::Init(IFightController& fightController, const std::string& propsItemRes,
                                 bool responseLongPress) {
  // A second Init starts from nothing, without doubled buttons or subscriptions. It must precede
  // the assignments, as it empties m_fightController.
  UnInit();
  m_fightController = &fightController;
  m_propsItemRes = propsItemRes;
  m_responseLongPress = responseLongPress;
  SetActive(fightController.Map()->IsPropsMode);
  for (const auto& [id, skill] : fightController.MyPropsSkills()) AddSkillButton(skill);
  m_whileBound.Add(fightController.OnNotifySkillAdded, this, &BasePropsOperationPnl::AddSkillButton);
  m_whileBound.Add(fightController.OnNotifySkillRemoved, this, &BasePropsOperationPnl::RemoveSkillButton);
  for (size_t slot = 0; slot < HotKeys.size(); ++slot)
    GameInputEventController::Instance().RegisterCmd(HotKeys[slot], &m_whileBound, [this, slot] { UseProps(slot); });
}

void BasePropsOperationPnl::UnInit() {
  m_whileBound.Clear();
  // Skill() returns a reference to the button's own field, which Clear() empties during the
  // removal; the copy keeps the skill alive until the call is over.
  for (const auto& item : GetPropsItems()) RemoveSkillButton(Shared<BasePropsSkill>(item->Skill()));
  m_fightController.Reset();
  SetActive(false);
}

std::vector<Ref<BasePropsItem>> BasePropsOperationPnl::GetPropsItems() const {
  auto items = GetComponentsInChildren<BasePropsItem>(true);
  // A button without a skill has been cleared, and would otherwise take up a hot key.
  std::erase_if(items, [](const auto& item) { return !item->Skill(); });
  return items;
}

Ref<BasePropsItem> BasePropsOperationPnl::TryGetBasePropsItem(const BasePropsSkill& skill) const {
  for (const auto& item : GetPropsItems()) {
    // Compared by address, so two skills of the same kind keep separate buttons.
    if (&*item->Skill() == &skill) return item;
  }
  return {};
}

void BasePropsOperationPnl::AddSkillButton(const Shared<BasePropsSkill>& skill) {
  if (skill->OwnerId() != m_fightController->MyContext()->UserId()) return;
  const auto item = SceneObjectPool::Allocate<BasePropsItem>(m_propsItemRes, ParentFor(*skill));
  item->SetSkill(skill);
  item->ResponseLongPress(m_responseLongPress);
  item->OnPropsClickEvent.Set(this, [this](BasePropsItem& clicked) { OnPropsClick(clicked); });
  AfterAddSkillItem(*item);
  ShowHotKeys();
}

void BasePropsOperationPnl::RemoveSkillButton(const Shared<BasePropsSkill>& skill) {
  const auto item = TryGetBasePropsItem(*skill);
  if (!item) return;
  // A button that goes back to the pool must not stay the one waiting for a target.
  if (item == m_clickedProps) ResetCurClickedProps();
  // The hook runs before Clear(), while the button still has its skill.
  BeforeRemoveSkillItem(*item);
  item->OnPropsClickEvent.Clear();
  item->Clear();
  SceneObjectPool::Free(item);
  // The later buttons move up: when the second of four goes, the third gets key 2.
  ShowHotKeys();
}

void BasePropsOperationPnl::ShowHotKeys() {
  for (size_t key = 1; const auto& item : GetPropsItems()) {
    item->SetHotKey(key <= HotKeys.size() ? std::to_string(key) : "");
    ++key;
  }
}

void BasePropsOperationPnl::UseProps(size_t slotIndex) {
  const auto items = GetPropsItems();
  // Goes through the button's own click, so a key meets the same refusals as the mouse or a
  // finger.
  if (slotIndex < items.size()) items[slotIndex]->OnClick();
}

void BasePropsOperationPnl::OnPropsClick(BasePropsItem& item) {
  // Must be read before the reset, which empties m_clickedProps.
  const bool cancels = m_clickedProps == Ref<BasePropsItem>(&item);
  ResetCurClickedProps();
  if (cancels) return;
  m_clickedProps = &item;
  item.ShowChooseTargetHint(true);
  if (const auto skill = TakeClickedSkill<ISkillFire>()) {
    ToastUnlessSuccess(skill->Fire());
  } else if (item.Skill().As<ISkillFireToPlayer>()) {
    OnFireToPlayerSkillClick();
  } else if (!item.Skill().As<ISkillFireToCell>()) {
    ResetCurClickedProps();
  }
}

template <class Firing>
Shared<Firing> BasePropsOperationPnl::TakeClickedSkill() {
  // A target of the wrong kind leaves the choice open: a tap on a cell while an attack waits for a
  // rival gives null and resets nothing.
  Shared<Firing> skill = m_clickedProps ? m_clickedProps->Skill().As<Firing>() : nullptr;
  if (skill) ResetCurClickedProps();
  return skill;
}

void BasePropsOperationPnl::OnFireRsp(int32_t errorCode, const BasePropsSkill& skill) {
  if (errorCode != EC::Success) return;
  if (const auto item = TryGetBasePropsItem(skill)) item->PlayerSoundEffect();
}

void BasePropsOperationPnl::OnClickPlayer(int32_t userId) {
  if (const auto skill = TakeClickedSkill<ISkillFireToPlayer>()) ToastUnlessSuccess(skill->Fire(userId));
}

void BasePropsOperationPnl::OnClickLineCell(const Shared<LineCell>& cell) {
  if (const auto skill = TakeClickedSkill<ISkillFireToCell>()) ToastUnlessSuccess(skill->Fire(cell->Id()));
}

void BasePropsOperationPnl::ResetCurClickedProps() {
  if (const auto item = std::exchange(m_clickedProps, {})) item->ShowChooseTargetHint(false);
}

void BasePropsOperationPnl::HintUseProps(int32_t autoCloseInterval) {
  const auto item = ItemToHintAt();
  if (!item) return;
  // The button may decline to glow, as one that is cooling down does; the bubble appears either
  // way.
  item->ShowHintEffect();
  UIBubbleHintView::ShowBubbleHint(item, Language::HintUsePropsToDestroyCell(), autoCloseInterval);
}

}  // namespace client
