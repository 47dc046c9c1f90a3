#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/platform/ads/SettleOffer.h"

namespace client {

// The coins that a fight has dropped, against the week's limit, with the offer to double them.
class UIFightResultDropPoint : public Component {
 public:
  // The profile is the one from before the fight.
  void Refresh(int32_t dropped, bool doubled, const Shared<PlayerInfo>& player);

 private:
  void OnClickIndroduce();

  Ref<Label> _pointAward, _pointAwardLimit;
  Ref<Node> _pointDoubleDropped;
  Ref<SettleOffer> _adButton;
};

// How many boxes the player holds; a tap shows them.
class UIBoxGetHint : public Component {
  void OnEnabled() override;
  void RefreshInHandBoxes();
  void OnClickOpenBoxView();

  Ref<Label> _boxInHand;
};

}  // namespace client
