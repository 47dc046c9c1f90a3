#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/economy/VipMessages.h"

namespace appcore {

// Claims the recurring awards of a VIP. Whether they are due is kept in the player.
class VipManager : public Manager<VipManager> {
 public:
  Answer<> OnTakeVipDailyAward, OnTakeVipWeeklyAward;

  void Start();

  int32_t TakeVipDailyAward() { return SendRequest(TakeVipDailyAwardReqMsg{}); }
  int32_t TakeVipWeeklyAward() { return SendRequest(TakeVipWeeklyAwardReqMsg{}); }
};

}  // namespace appcore
