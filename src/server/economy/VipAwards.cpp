#include "common/timers/ServerTimestamp.h"
#include "models/economy/VipBadge.h"
#include "models/economy/VipLevelManager.h"
#include "models/player/Player.h"
#include "serialisation/economy/VipMessages.h"
#include "server/core/Feature.h"
#include "server/services/Bag.h"

namespace server {
namespace {

// A VIP's daily and weekly awards, those of the level that the player's growth has reached. What makes them due again
// is kept in the player's record.
class VipAwards : public Feature<VipAwards> {
 public:
  void Start() {
    Handle(&VipAwards::TakeDaily);
    Handle(&VipAwards::TakeWeekly);
  }

 private:
  static const VipLevelItem& LevelOf(const Player& player) {
    const auto level = VipLevelItemOf(player.VipGrowth());
    Require(static_cast<bool>(level), EC::InvalidOperation);
    return *level;
  }

  void TakeDaily(Player& player, const TakeVipDailyAwardReqMsg&) {
    Require(player.HasVipDailyAward());
    for (const std::string& award : LevelOf(player).DailyAwards) Bag::GiveAward(player, award);
    player.HasVipDailyAward.Set(false);
    player.TakeVipDailyAwardTime.Set(ServerTimestamp::Instance().NowDateTime());
  }

  void TakeWeekly(Player& player, const TakeVipWeeklyAwardReqMsg&) {
    Require(player.HasVipWeeklyAward());
    for (const std::string& award : LevelOf(player).WeeklyAwards) Bag::GiveAward(player, award);
    player.HasVipWeeklyAward.Set(false);
    player.TakeVipWeeklyAwardTime.Set(ServerTimestamp::Instance().NowDateTime());
  }
};

FEATURE(VipAwards);

}  // namespace
}  // namespace server
