/*
 * Decides whether a draw is allowed and whether it is free, without spending anything. The
 * remaining draws are tested first, then the free draw, the ticket and the price.
 */
#include "models/player/PropsCardDrawChecker.h"

#include "models/account/PlayerCurrencyHelper.h"
#include "models/economy/props/PropsPackageDrawing.h"
#include "models/player/Player.h"

namespace models {

PropsCardDrawChecker::Verdict PropsCardDrawChecker::Check(PropsPackageType type, const Player& player) {
  switch (type) {
    case PropsPackageType::Chase:
      // Comes before the free draw, so running out of draws blocks that as well.
      if (player.RemainingChaseDrawTimes() < 1) return {EC::RemainingChaseDrawTimesNotEnough};
      if (player.ChaseFreeDrawTimes() > 0 && !player.InChaseFreeDrawCd()) return {EC::Success, true};
      break;
    case PropsPackageType::Smart:
      if (player.RemainingSmartDrawTimes() < 1) return {EC::RemainingSmartDrawTimesNotEnough};
      break;
    case PropsPackageType::Speed:
      if (player.RemainingSpeedDrawTimes() < 1) return {EC::RemainingSpeedDrawTimesNotEnough};
      break;
    default:
      return {EC::InvalidArg};
  }
  const auto drawing = PropsPackageDrawing::Table().GetOrDefault(type);
  if (!drawing) return {EC::Internal};
  const auto ticket = player.GetPropsRecord(drawing->UseProps);
  // One ticket is enough, and the currency is then not looked at; IsFreeTimes stays false.
  if (ticket && ticket->Count() > 0) return {EC::Success};
  return {PlayerCurrencyHelper::CheckCurrencyEnough(player, drawing->CurrencyType, drawing->Price)};
}

}  // namespace models
