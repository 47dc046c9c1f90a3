/*
 * Relays both answers about gifts of power, taking the friend and the amount from the answer
 * itself.
 */
#include "appcore/managers/social/PowerGivingManager.h"

namespace appcore {

void PowerGivingManager::Start() {
  using Given = GivePowerToFriendRspMsg;
  using Accepted = AcceptPowerFromFriendRspMsg;
  Relay<Given>(OnGivePowerToFriend, &Given::FriendId, &Given::GivenPower);
  Relay<Accepted>(OnAcceptPowerFromFriend, &Accepted::FriendId, &Accepted::AcceptedPower);
}

}  // namespace appcore
