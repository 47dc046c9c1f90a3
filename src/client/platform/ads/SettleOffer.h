#pragma once

#include "client/platform/ads/AdObject.h"
#include "engine/scene/Component.h"

namespace client {

// The offer of a bonus for a rewarded video. It stands, and its node shows, until the fight is finally settled. It
// listens for the grant and the settlement for as long as it stands, also while something hides its node, so that the
// button never shows again on an offer that has stopped listening.
class SettleOffer : public Component {
 public:
  Event<> OnGranted;
  // The fight has been settled or quit, and no bonus was granted.
  Event<> OnLapsed;

  // Each returns whether the offer stands, which takes a running fight and the live switch for ads.
  bool OfferDoubleDrop(bool isEligible);
  bool OfferProtection(bool isEligible);
  // A passed level's drops.
  bool OfferDoubleAward(bool isEligible);

 private:
  bool Offer(bool isEligible, AdRemark remark, const char* propsName);
  void OnClickWatchAd();
  void End(const Event<>& outcome);

  AdRemark m_remark{};
  std::string m_propsName;
  Subscriptions m_whileOffered;
};

}  // namespace client
