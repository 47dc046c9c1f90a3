#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "engine/scene/Component.h"

namespace client {

// The offer to watch the others race on, made to a player whose own part is over, on whichever card of the results it
// stands. Its node shows while the others race, and goes once the race is over for everyone: by its last settlement,
// or by the fight's state as their time runs out, also when that came before the card opened. It listens for as long
// as it stands, also while something covers its card.
class WatchOffer : public Component {
 public:
  // For the player's own result, or a later one of the same fight.
  void Offer(const PvpResult& result);
  void Withdraw();

 private:
  void OnClickSpectate();

  PvpResult m_result;
  Subscriptions m_whileOffered;
};

}  // namespace client
