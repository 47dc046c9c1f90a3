#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/social/FriendPowerMessages.h"

namespace appcore {

// Gifts of power between friends. What may still be given or accepted is kept in the player.
class PowerGivingManager : public Manager<PowerGivingManager> {
 public:
  // With the friend's user id and the amount.
  Answer<int32_t, int32_t> OnGivePowerToFriend, OnAcceptPowerFromFriend;

  void Start();

  int32_t GivePowerToFriend(int32_t friendId) { return SendRequest(GivePowerToFriendReqMsg{friendId}); }
  int32_t AcceptPowerFromFriend(int32_t friendId) { return SendRequest(AcceptPowerFromFriendReqMsg{friendId}); }
};

}  // namespace appcore
