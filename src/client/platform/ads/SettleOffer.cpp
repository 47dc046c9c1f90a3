/*
 * Ties the bonus offered after a fight to a rewarded video. An offer subscribes to the fight's
 * events, a click shows the ad, and its reward asks the fight for the bonus. The server's answer
 * then comes back through the subscription and ends the offer.
 */
#include "client/platform/ads/SettleOffer.h"

#include "appcore/fight/FightManager.h"
#include "appcore/live/SwitchHelper.h"
#include "client/platform/ads/AdHelper.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

COMPONENT(SettleOffer, OnClickWatchAd);

bool SettleOffer::OfferDoubleDrop(bool isEligible) {
  return Offer(isEligible, AdRemark::DoublePoint, FightResultPropsNameConsts::DoubleDrop);
}

bool SettleOffer::OfferProtection(bool isEligible) {
  return Offer(isEligible, AdRemark::ProtectDivision, FightResultPropsNameConsts::ProtectDivision);
}

// Uses the same props name as the double drop, so just the remark in the reports tells the two
// apart.
bool SettleOffer::OfferDoubleAward(bool isEligible) {
  return Offer(isEligible, AdRemark::DoubleAward, FightResultPropsNameConsts::DoubleDrop);
}

bool SettleOffer::Offer(bool isEligible, AdRemark remark, const char* propsName) {
  const auto& fight = FightManager::Instance().Controller();
  const bool stands = isEligible && fight && fight->StateId() != PVPFightStateId::FinalSettleState &&
                      SwitchHelper::SwitchIsOn(SwitchNames::WatchAdBtn);
  // Dropped even when the new offer does not stand, so that an earlier one cannot end it.
  m_whileOffered.Clear();
  SetActive(stands);
  if (!stands) return false;

  m_remark = remark;
  m_propsName = propsName;
  // A grant ends the offer, whoever asked for it.
  m_whileOffered.Add(fight->OnUseFightSettleProps, this, [this](int32_t errorCode, const std::string& name) {
    // A failed request leaves the offer standing, and the player can try again.
    if (errorCode == EC::Success && name == m_propsName) End(OnGranted);
  });
  m_whileOffered.Add(fight->OnNotifyStateChanged, this, [this](int32_t, int32_t state) {
    if (state == PVPFightStateId::FinalSettleState) End(OnLapsed);
  });
  m_whileOffered.Add(FightManager::Instance().OnAfterNotifyQuitFight, this, [this] { End(OnLapsed); });
  return true;
}

void SettleOffer::OnClickWatchAd() {
  AdHelper::ShowForReward(m_remark, &m_whileOffered, [this] {
    // Looked up again, since the fight may be gone by the time the video pays out.
    const auto& fight = FightManager::Instance().Controller();
    if (!fight) return;
    Request(m_whileOffered, fight->OnUseFightSettleProps, fight->UseFightResultProps(m_propsName), [] {});
  });
}

void SettleOffer::End(const Event<>& outcome) {
  // Cleared before the outcome is raised, so that a listener can make a new offer without losing
  // its subscriptions.
  m_whileOffered.Clear();
  SetActive(false);
  outcome();
}

}  // namespace client
