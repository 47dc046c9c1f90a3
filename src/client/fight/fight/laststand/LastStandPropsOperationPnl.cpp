#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "engine/Ui.h"

namespace client {

// The flash in a slot that announces a new skill. Its button appears when the flash ends or is cut short.
class LastStandGetPropsEffect : public Component {
 public:
  void Show(int32_t milliseconds, BasePropsItem& item) {
    Finish();
    m_pending = &item;
    item.SetActive(false);
    SetActive(true);
    m_timer.After(milliseconds, this, &LastStandGetPropsEffect::Finish);
  }

  void Finish() {
    m_timer.Stop();
    SetActive(false);
    if (const auto item = std::exchange(m_pending, {})) item->SetActive(true);
  }

 private:
  Ref<BasePropsItem> m_pending;
  Timer m_timer;
};

COMPONENT(LastStandGetPropsEffect);

// One slot for help and one for attack. The server aims attacks, by the player's attack mode.
class LastStandPropsOperationPnl : public BasePropsOperationPnl {
  static bool IsAssist(const BasePropsSkill& skill) {
    return skill.Define()->Category == LastStandSkillCategory::Assist;
  }
  LastStandGetPropsEffect& EffectOf(const BasePropsItem& item) const {
    return IsAssist(*item.Skill()) ? *_assistPropsGetEffect : *_attackPropsGetEffect;
  }

  Ref<Node> ParentFor(const BasePropsSkill& skill) const override {
    return IsAssist(skill) ? _assistPropsParent : _attackPropsParent;
  }
  void AfterAddSkillItem(BasePropsItem& item) override {
    EffectOf(item).Show(static_cast<int32_t>(_effectDuration * 1000), item);
  }
  void BeforeRemoveSkillItem(BasePropsItem& item) override { EffectOf(item).Finish(); }
  Ref<BasePropsItem> ItemToHintAt() const override {
    return _assistPropsParent->GetComponentInChildren<BasePropsItem>();
  }
  void OnFireToPlayerSkillClick() override { OnClickPlayer(-1); }

  Ref<Node> _assistPropsParent, _attackPropsParent;
  Ref<LastStandGetPropsEffect> _assistPropsGetEffect, _attackPropsGetEffect;
  float _effectDuration = 0.4f;
};

COMPONENT(LastStandPropsOperationPnl, _assistPropsParent, _attackPropsParent, _assistPropsGetEffect,
          _attackPropsGetEffect, _effectDuration);

}  // namespace client
