/*
 * Completes the skill panel with a single row of buttons, and with a variant for levels. The base
 * panel handles clicks and firing; the classes here pick a rival when the player has left that to
 * the game, and offer more of a skill that is used up. The level variant also scrolls its row in
 * OnLateUpdate while an arrow sets the direction.
 */
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/fight/fight/props/PropsTarget.h"
#include "client/screens/pvemap/BaseBuyPvePropsView.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "models/data/pve/PVELevel.h"
#include "models/economy/props/Props.h"
#include "views/PVEMap.h"

namespace client {

// One row of buttons. An attack waits for a tap on a rival, unless the player lets the game choose.
class PropsOperationPnl : public BasePropsOperationPnl {
  Ref<Node> ParentFor(const BasePropsSkill&) const override { return skillParent; }
  Ref<BasePropsItem> ItemToHintAt() const override { return skillParent->GetComponentInChildren<BasePropsItem>(); }

  void OnFireToPlayerSkillClick() override {
    // Without the automatic choice the button stays in m_clickedProps until OnClickPlayer brings a
    // rival.
    if (!CustomConfig::AutoChooseTargetPlayer()) return;
    if (const auto target = GetTargetPlayerId()) return OnClickPlayer(*target);
    // With nobody to aim at, the button must stop waiting, or the next tap on a player would fire
    // it.
    ResetCurClickedProps();
    HintUtility::ShowHint(Language::NoValidPropsTarget());
  }

  std::optional<int32_t> GetTargetPlayerId() const {
    const auto side = ChooseTargetUnion(m_fightController->FightTeams(), m_fightController->MyContext()->Union());
    std::vector<int32_t> members;
    for (const auto& [userId, context] : m_fightController->Contexts()) {
      // An empty side equals no union, so having no target team ends in an empty list as well.
      if (context->Union() == side) members.push_back(userId);
    }
    if (members.empty()) return std::nullopt;
    return SafeRandom::Instance().Range(members);
  }

  Ref<Node> skillParent;
};

COMPONENT(PropsOperationPnl, skillParent);

// In a level, a click on a skill that is used up offers more of it. Props that do not fit scroll while an arrow beside
// them is held.
class PvePropsOperationPnl : public PropsOperationPnl {
  void OnPressScrollOn() { _direction = 1; }
  void OnPressScrollBack() { _direction = -1; }
  void OnReleaseScroll() { _direction = 0; }

  void OnLateUpdate() override {
    if (_direction == 0 || !_scrollRect) return;
    // At 0.03 a frame, the way from one end to the other takes 34 frames; the clamp stops it at
    // both ends.
    const float position = _scrollRect->NormalizedPosition().x;
    _scrollRect->SetHorizontalPosition(
        std::clamp(position + _scrollSpeed * static_cast<float>(_direction), 0.0f, 1.0f));
  }

  void OnPropsClick(BasePropsItem& item) override {
    const PropsSkillDefine& skill = *item.Skill()->Define();
    // A skill without a limit, or with firings left, takes the usual path. With 3 allowed, the
    // third firing is the last that does.
    if (skill.MaxFireCount < 1 ||
        item.Skill()->SkillData()->FiredCount() < item.Skill()->SkillData()->MaxCanFireCount())
      return PropsOperationPnl::OnPropsClick(item);
    if (m_fightController->Map()->PVELevel()->LevelType == LevelType::Teaching)
      return HintUtility::ShowHint(Language::ClickTeachingLevelPropsHint());
    // The first props that grant this skill are offered; if none do, the click has no effect.
    for (const auto& props : DefineManager::Instance().GetDefines<PropsDefine>()) {
      if (props->Skill != skill.Name) continue;
      if (const auto view = UIViewManager::ShowView<BaseBuyPvePropsView>(views::UIBuyPvePropsInFightingView))
        view->ShowProps(*props);
      return;
    }
  }

  Ref<ScrollView> _scrollRect;
  float _scrollSpeed = 0.03f;  // of the whole way, each frame
  int _direction = 0;
};

COMPONENT(PvePropsOperationPnl, _scrollRect, _scrollSpeed, OnPressScrollOn, OnPressScrollBack, OnReleaseScroll);

}  // namespace client
