#pragma once

#include "appcore/fight/BasePropsSkill.h"
#include "common/timers/Timer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace client {

// The button of one of the player's skills, with its cool-down and the firings that are left.
class BasePropsItem : public Component {
 public:
  // A click that the button has not refused.
  Event<BasePropsItem&> OnPropsClickEvent;

  void SetSkill(const Shared<BasePropsSkill>& skill);
  void Clear();
  // Empty while the button is in the pool.
  const Shared<BasePropsSkill>& Skill() const { return m_skill; }
  bool IsUsedUp() const;

  void OnClick();
  // The skill's fire sound, at the player's sound volume.
  void PlayerSoundEffect() const;
  // When off, a long press is a click; when on, it describes the skill.
  void ResponseLongPress(bool enable) { m_responseLongPress = enable; }
  void ShowChooseTargetHint(bool show) { GetNode().Set("choosing", show); }
  void SetHotKey(const std::string& key) { GetNode().Set("hotKey", key); }
  virtual void ShowHintEffect() {}

 protected:
  // Why the skill cannot be fired now, as an error code.
  virtual int32_t Refusal() const;
  virtual void DoAfterEnterCd() {}
  virtual void DoAfterLeaveCd() {}
  virtual void DoClear() {}

 private:
  void OnUpdate() override;
  void OnLongPress();
  void OnFire();
  void ShowCount();
  void StartCoolDown();

  Ref<Image> propsIcon;
  Ref<Label> skillCd;
  Ref<Label> _skillName;
  Ref<AudioSource> fireSound;
  Shared<AudioClip> m_fireClip;
  Shared<BasePropsSkill> m_skill;
  Subscriptions m_whileBound;
  std::optional<DateTime> m_nextCanFireTime;  // while it cools down
  bool m_responseLongPress = true;
};

// Glows for a moment when it can be used again.
class PVPPropsItem : public BasePropsItem {
  void ShowHintEffect() override;
  int32_t Refusal() const override;
  void DoAfterEnterCd() override { HideHintEffect(); }
  void DoAfterLeaveCd() override { ShowHintEffect(); }
  void DoClear() override { HideHintEffect(); }
  void HideHintEffect();

  Timer m_hintTimer;
};

// Takes clicks even when it is used up, so that its panel can offer more.
class PVEPropsItem : public BasePropsItem {};

}  // namespace client
