#include "server/economy/VipRenewals.h"

#include <algorithm>

#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"
#include "models/economy/Goods.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"
#include "server/core/Session.h"
#include "server/social/Families.h"

namespace server {
namespace {

int32_t UnixDayOf(int64_t unixSeconds) { return static_cast<int32_t>(unixSeconds / UnixTimestamp::SecondsPerDay); }

constexpr int64_t MonthDays = 30;

bool FamilyHasVip(const Player& player) {
  const auto family = FamilyOf(player);
  return family && family->IsValidVip();
}

// Renews what a membership brings: each day its awards, its growth, its free uses and the VIP shop's daily stock; each
// week the weekly award and stock; each month a lapsed membership's growth falls. A player who was away is renewed at
// entry for the days missed; one in the game at midnight, within a minute of it.
class VipRenewalsFeature : public Feature<VipRenewalsFeature> {
 public:
  void Start() {
    Sessions::Instance().OnEntered.Add(this, [](Player& player) { Renew(player); });
    m_rounds.Every(60'000, this, &VipRenewalsFeature::Renew);
  }

  static void Renew(Player& player) {
    const int64_t now = ServerTimestamp::Instance().Now();
    const int32_t today = UnixDayOf(now);
    StockVipShop(player);
    if (player.HasVipDailyAwardResetCount() < today) RenewDay(player, today);
    if (player.HasVipWeeklyAwardResetCount() < today / 7) RenewWeek(player, today / 7);
    DropLapsedGrowth(player);
  }

 private:
  static void RenewDay(Player& player, int32_t today) {
    const int32_t last = player.HasVipDailyAwardResetCount();
    player.HasVipDailyAwardResetCount.Set(today);
    // Every day of the membership since the last renewal grows it, the days away too.
    if (last > 0 && player.VipExpiredTimestamp() >= 1) {
      const int32_t grownDays = std::min(today, UnixDayOf(player.VipExpiredTimestamp())) - last;
      if (grownDays > 0) player.VipGrowth.Add(grownDays * player.VipDailyUpGrowth());
    }
    if (player.VipGrowth() >= VipLevelManager::Instance().MaxGrowth()) player.VipDailyUpGrowth.Set(0);
    player.HasVipDailyAward.Set(player.IsValidVip() || FamilyHasVip(player));
    if (player.IsValidVip()) player.ResetVipPrivileges();
    Restock(player, VipGoodsType::Daily);
  }

  static void RenewWeek(Player& player, int32_t week) {
    player.HasVipWeeklyAwardResetCount.Set(week);
    player.HasVipWeeklyAward.Set(player.IsValidVip() || FamilyHasVip(player));
    Restock(player, VipGoodsType::Weekly);
  }

  // For each whole month, of 30 days, that has passed since the membership ended or since growth last fell.
  static void DropLapsedGrowth(Player& player) {
    if (player.VipExpiredTimestamp() < 1 || player.IsValidVip()) return;
    const DateTime ended = DateTime::UnixEpoch().AddSeconds(static_cast<double>(player.VipExpiredTimestamp()));
    const DateTime since = std::max(ended, player.VipUpDownTime());
    const int64_t months = (DateTime::UtcNow() - since).Ticks / (MonthDays * TimeSpan::TicksPerDay);
    if (months < 1) return;
    player.VipUpDownTime.Set(since + TimeSpan::FromDays(static_cast<double>(months * MonthDays)));
    // Growth falls to nothing, and no further, however many months have passed.
    const int64_t fall = months * std::max(Misc::Get()->VipMonthlyDownGrowth, 0);
    player.VipGrowth.Set(static_cast<int32_t>(std::max<int64_t>(player.VipGrowth() - fall, 0)));
  }

  // Every goods of the VIP shop has its stock in the player; the table's goods come and go with it.
  static void StockVipShop(Player& player) {
    for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>()) {
      if (goods->VipGoodsType == VipGoodsType::Undefined || player.VipGoodses.ContainsKey(goods->Name)) continue;
      const auto stock = New<VipGoods>();
      stock->DefineName.Set(goods->Name);
      stock->Quantity.Set(goods->StockQuantity);
      player.VipGoodses.Add(goods->Name, stock);
    }
    for (const auto& stock : player.VipGoodses.Values()) {
      const auto goods = stock->Define();
      if (!goods || goods->VipGoodsType == VipGoodsType::Undefined) player.VipGoodses.Remove(stock->DefineName());
    }
  }

  static void Restock(Player& player, VipGoodsType type) {
    for (const auto& stock : player.VipGoodses.Values()) {
      const auto goods = stock->Define();
      if (goods && goods->VipGoodsType == type) stock->Quantity.Set(goods->StockQuantity);
    }
  }

  Rounds m_rounds{"VipRenewals"};
};

FEATURE(VipRenewalsFeature);

}  // namespace

void VipRenewals::Renew(Player& player) { VipRenewalsFeature::Renew(player); }

}  // namespace server
