/*
 * Picks the box that a fight yields and quotes the price of opening one at once.
 */
#include "models/player/BoxHelper.h"

#include <cmath>

#include "common/random/ProbabilitySelector.h"
#include "models/economy/VipLevelManager.h"
#include "models/player/Player.h"

namespace models {

Shared<BoxDefine> BoxHelper::Drop(const Player& player, bool forceDrop) {
  if (player.Boxes.Count() >= Box::MaxCount) return nullptr;
  ProbabilitySelector<Shared<BoxDefine>> selector;
  for (const auto& define : DefineManager::Instance().GetDefines<BoxDefine>()) {
    const auto received = player.BoxLimits.Find(define->Name);
    // A kind without an entry in BoxLimits has no count to compare, so it stays in the draw.
    if (!received || received->Count() < define->MaxCount) selector.Add(define, define->Probability);
  }
  // Kinds of 20 and 30 percent leave 50 for no box.
  if (!forceDrop && selector.TotalPercent() < 100) selector.Add(nullptr, 100 - selector.TotalPercent());
  return selector.Select();
}

BoxHelper::OpenNowQuote BoxHelper::QuoteOpenNow(const Player& player, const Box& box) {
  const int32_t price = box.UnlockedOpenPrice();
  if (!player.IsValidVip()) return {price, false};
  // A free opening is used before any saving is looked up.
  if (player.VipFreeOpenBoxTimes() >= 1) return {0, true};
  const auto saving = player.GetValidVipBasePrivilege(VipPrivilegeType::OpenBoxSave);
  return {saving ? SavedPrice(saving->Amount, price) : price, false};
}

int32_t BoxHelper::SavedPrice(int32_t amount, int32_t price) {
  // The amount is the share still paid: 8 on a price of 50 gives 40, and 5 on 45 gives 22.5,
  // rounded to 22.
  const float share = static_cast<float>(amount) / 10.0F;
  return static_cast<int32_t>(std::nearbyint(share * static_cast<float>(price)));
}

}  // namespace models
