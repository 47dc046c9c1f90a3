#pragma once

#include <functional>

#include "common/core/Singleton.h"
#include "server/core/Requests.h"
#include "server/fight/core/Fight.h"

namespace server {

// The fights that are running, and who is in which.
class Fights : public Singleton<Fights> {
 public:
  // Opens a fight of any mode. People who are still in another leave that first.
  void Start(const Shared<Fight>& fight);
  // A classic fight or a last stand, as the map says.
  Shared<Fight> StartPvp(FightSetup setup);

  // Empty for a player who is in none.
  Shared<Fight> Of(int32_t userId) const;
  // Whether the player is in a fight that has not been settled for them.
  bool IsFighting(int32_t userId) const;
  // In a feature's `Start`: a way to wait for a fight, such as matching, that the features above the fights keep.
  void AddWaiting(std::function<bool(int32_t userId)> isWaiting) { m_waiting.push_back(std::move(isWaiting)); }
  // Whether the player waits for a fight in any of those ways.
  bool IsWaiting(int32_t userId) const;
  // Lets a player who has been settled leave; there is no way back into such a fight.
  void LeaveIfSettled(int32_t userId);
  // The person hears no more of the fight that they have left: they have gone into another, or their connection has
  // ended, which closes whatever they had on screen.
  void Forget(int32_t userId);

  // For handlers: the player's fight and their place in it. Refuses unless they are in a fight of that mode.
  template <class Mode = Fight>
  std::pair<Mode&, Fighter&> SeatOf(int32_t userId) const {
    const Shared<Mode> fight = Of(userId).template As<Mode>();
    Require(static_cast<bool>(fight), EC::NotFighting);
    return {*fight, *fight->FindFighter(userId)};
  }

 private:
  std::map<int32_t, Shared<Fight>> m_fights;  // by user id, of people only
  std::map<int32_t, Ref<Fight>> m_left;       // by user id, of people: the fight that each last left, until it closes
  std::vector<std::function<bool(int32_t)>> m_waiting;
};

}  // namespace server
