/*
 * Binds a pooled button to a skill, from SetSkill until Clear, and draws its count and cool-down.
 * A click asks Refusal first and raises OnPropsClickEvent if there is none. Each firing refreshes
 * the count and may start a cool-down, which OnUpdate runs down and ends. The PvP kind adds a
 * refusal for a used-up skill and a short glow.
 */
#include "client/fight/fight/props/PropsItems.h"

#include "appcore/resources/pools/ResourcePool.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UISuspendView.h"
#include "models/general/EC.h"

namespace client {

COMPONENT(BasePropsItem, propsIcon, skillCd, _skillName, fireSound, OnClick, OnLongPress);
COMPONENT(PVPPropsItem);
COMPONENT(PVEPropsItem);

void BasePropsItem::SetSkill(const Shared<BasePropsSkill>& skill) {
  m_skill = skill;
  ShowChooseTargetHint(false);
  propsIcon->SetSprite(SpriteAtlasHelper::GetSprite("SpriteAtlas/Props", skill->Define()->Icon));
  _skillName->SetText(skill->Define()->DisplayName);
  const std::string& hitSound = skill->Define()->HitSound;
  m_fireClip = hitSound.empty() ? nullptr : ResourcePool::LoadResource<AudioClip>(hitSound);
  ShowCount();
  StartCoolDown();
  m_whileBound.Add(skill->OnFireEvent, this, &BasePropsItem::OnFire);
  m_whileBound.Add(skill->SkillData()->PropertyChanged, this, &BasePropsItem::ShowCount);
}

void BasePropsItem::Clear() {
  DoClear();
  m_whileBound.Clear();
  m_nextCanFireTime.reset();
  GetNode().Set("cooling", 0);
  m_skill.Reset();
  m_fireClip.Reset();
}

bool BasePropsItem::IsUsedUp() const {
  const PropsSkillStatus& status = *m_skill->SkillData();
  // A maximum of 0 or less means no limit, so such a skill is never used up.
  return status.MaxCanFireCount() > 0 && status.FiredCount() >= status.MaxCanFireCount();
}

void BasePropsItem::PlayerSoundEffect() const {
  if (!fireSound || !m_fireClip) return;
  fireSound->SetVolume(CustomConfig::SoundVolume());
  fireSound->PlayOneShot(m_fireClip);
}

void BasePropsItem::OnClick() {
  if (!m_skill) return;
  UISound::ButtonClick();
  if (ToastUnlessSuccess(Refusal())) OnPropsClickEvent(*this);
}

int32_t BasePropsItem::Refusal() const { return m_nextCanFireTime ? EC::PropsSkillInCdTime : EC::Success; }

void BasePropsItem::OnLongPress() {
  if (!m_responseLongPress) return OnClick();
  if (m_skill) UIPropsSuspendIntroduceView::ShowText(GetNode().Position(), m_skill->Define()->Description);
}

void BasePropsItem::OnFire() {
  ShowCount();
  StartCoolDown();
}

void BasePropsItem::ShowCount() {
  const PropsSkillStatus& status = *m_skill->SkillData();
  GetNode().Set("limited", status.MaxCanFireCount() > 0);
  GetNode().Set("firings", status.MaxCanFireCount() - status.FiredCount());
  GetNode().Set("timeLimited", status.IsTimeliness());
}

void BasePropsItem::StartCoolDown() {
  // Taken from the skill's data, so a button made in the middle of a cool-down shows just the
  // rest. The check on CDTime also keeps OnUpdate from dividing by zero.
  const int32_t remaining = m_skill->SkillData()->RemainMilliseconds();
  if (m_skill->Define()->CDTime < 1 || remaining < 1) return;
  m_nextCanFireTime = DateTime::UtcNow().AddMilliseconds(remaining);
  DoAfterEnterCd();
}

void BasePropsItem::OnUpdate() {
  if (!m_nextCanFireTime) return;
  const auto remaining =
      std::max<int64_t>(0, std::llround((*m_nextCanFireTime - DateTime::UtcNow()).TotalMilliseconds()));
  // The share still to wait: 2500 ms of 10000 give 0.25.
  GetNode().Set("cooling", static_cast<float>(remaining) / static_cast<float>(m_skill->Define()->CDTime));
  // Only when it reads otherwise, since every new text is work for the layout.
  std::string shown = remaining >= 1000 ? std::to_string(remaining / 1000) : Format("0.{0}", remaining / 100);
  if (shown != skillCd->Text()) skillCd->SetText(shown);
  if (remaining > 0) return;
  // Must come before the hook, since the PvP button's glow asks Refusal, which reports a cool-down
  // as long as this time is set.
  m_nextCanFireTime.reset();
  DoAfterLeaveCd();
}

int32_t PVPPropsItem::Refusal() const {
  // Being used up is reported ahead of a cool-down, because waiting would not help.
  return IsUsedUp() ? EC::PropsSkillCanFireCountIsZero : BasePropsItem::Refusal();
}

void PVPPropsItem::ShowHintEffect() {
  if (Refusal() != EC::Success) return;
  GetNode().Set("hinted", true);
  // The glow lasts 3 seconds unless a new cool-down or Clear() ends it sooner.
  m_hintTimer.After(3000, this, &PVPPropsItem::HideHintEffect);
}

void PVPPropsItem::HideHintEffect() {
  m_hintTimer.Stop();
  GetNode().Set("hinted", false);
}

}  // namespace client
