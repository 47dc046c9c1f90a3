/*
 * Passes the server's answers to both award claims on to their events.
 */
#include "appcore/managers/economy/VipManager.h"

namespace appcore {

void VipManager::Start() {
  Relay<TakeVipDailyAwardRspMsg>(OnTakeVipDailyAward);
  Relay<TakeVipWeeklyAwardRspMsg>(OnTakeVipWeeklyAward);
}

}  // namespace appcore
