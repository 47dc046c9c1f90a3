/*
 * Handles the requests to draw card fragments, spend them on cards and place cards in suits. A
 * draw renews the day's limits, is checked, rolls its fragments, and only then is paid for,
 * counted and given. The limits live on the player and are renewed by RenewCardDraws, which stands
 * outside the class so that other code can call it too.
 */
#include "server/economy/PropsCards.h"

#include "common/random/SafeRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/economy/props/PropsPackageDrawing.h"
#include "models/general/DropResult.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "models/player/PropsCardDrawChecker.h"
#include "serialisation/economy/PropsMessages.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"
#include "server/services/Bag.h"

namespace server {
namespace {

// Whole days on the server's clock, so that two moments of the same date give the same number and
// a later date a greater one.
int32_t DrawDay() {
  return static_cast<int32_t>(ServerTimestamp::Instance().NowDateTime().Ticks() / TimeSpan::TicksPerDay);
}

// The fragment types that one draw of the pack yields: the sure ones first, then those that the odds give.
std::vector<int32_t> DrawTypes(const PropsPackageDrawing& pack) {
  std::vector<int32_t> types;
  const auto& odds = pack.Probabilities;
  // An index outside the odds means that the pack has no sure type. The clamp keeps the sure ones
  // from exceeding the pack's count, and a negative count gives none.
  if (pack.AlwaysIndex >= 0 && pack.AlwaysIndex < odds.Count())
    types.assign(std::clamp(pack.AlwaysCount, 0, pack.Count), odds[pack.AlwaysIndex].Type);
  int32_t total = 0;
  for (const auto& entry : odds) total += std::max(entry.Percent, 0);
  // The percents are weights and need not add up to 100; a negative one counts as 0. With weights
  // 70 and 30, a roll of 75 leaves 5 after the first entry and -25 after the second, so the second
  // is taken. When no weight is positive the loop is skipped, as it could never fill the list.
  while (std::ssize(types) < pack.Count && total > 0) {
    int32_t roll = SafeRandom::Instance().Next(total);
    for (const auto& entry : odds) {
      if ((roll -= std::max(entry.Percent, 0)) < 0) {
        types.push_back(entry.Type);
        break;
      }
    }
  }
  return types;
}

// Drawing, composing, upgrading and wearing the player's props cards. A draw is checked here whatever pays for it: a
// free draw, a pack ticket or the price. Free draws and the day's draw limits come back at each new day.
class PropsCards : public Feature<PropsCards> {
 public:
  void Start() {
    Handle(&PropsCards::Draw);
    Handle(&PropsCards::UpLevel);
    Handle(&PropsCards::Wear);
    Handle(&PropsCards::Unwear);
    Handle(&PropsCards::SetCurrentSuitIndex);
    // Entering covers a player who was away when the day changed, and the round covers one who is
    // in the game at that time.
    Sessions::Instance().OnEntered.Add(this, &PropsCards::RenewDraws);
    m_rounds.Every(60'000, this, &PropsCards::RenewDraws);
  }

 private:
  static void RenewDraws(Player& player) { RenewCardDraws(player, DrawDay()); }

  static void CountDraw(Player& player, PropsPackageType type) {
    if (type == PropsPackageType::Chase) player.RemainingChaseDrawTimes.Add(-1);
    if (type == PropsPackageType::Smart) player.RemainingSmartDrawTimes.Add(-1);
    if (type == PropsPackageType::Speed) player.RemainingSpeedDrawTimes.Add(-1);
  }

  DrawPropsCardRspMsg Draw(Player& player, const DrawPropsCardReqMsg& request) {
    // The day may have changed since the last round, so the limits are renewed before the checker
    // reads them.
    RenewDraws(player);
    const auto verdict = PropsCardDrawChecker::Check(request.Type, player);
    RequireSuccess(verdict.ErrorCode);
    const auto pack = PropsPackageDrawing::Table().GetOrDefault(request.Type);
    Require(static_cast<bool>(pack), EC::InvalidArg);
    const auto fragments = DefineManager::Instance().GetDefines<PropsCardFragmentDefine>();
    std::vector<std::string> won;
    // Within a type each fragment is equally likely. A type that has no fragment with a defined
    // card yields nothing, so fewer may be won than the pack's count.
    for (const int32_t type : DrawTypes(*pack)) {
      std::vector<Shared<PropsCardFragmentDefine>> kind;
      for (const auto& fragment : fragments)
        if (fragment->Type == type && DefineManager::Instance().IsDefine(fragment->ComposedCard))
          kind.push_back(fragment);
      if (!kind.empty()) won.push_back(SafeRandom::Instance().Range(kind)->Name);
    }
    // Stands before the payment, so that a draw that wins nothing costs nothing.
    Require(!won.empty(), EC::Internal);

    // A free draw goes first, then a ticket, then the price. Only a free draw starts the cooldown.
    // Paying comes before counting and giving, so a charge that throws leaves both undone.
    if (verdict.IsFreeTimes) {
      player.ChaseFreeDrawTimes.Add(-1);
      player.ChaseFreeDrawCdExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + Misc::Get()->ChaseFreeDrawCd);
    } else if (const auto ticket = player.GetPropsRecord(pack->UseProps); ticket && ticket->Count() > 0) {
      Bag::TakeProps(player, pack->UseProps, 1);
    } else {
      Bag::Charge(player, pack->CurrencyType, pack->Price);
    }
    // Free and ticket draws count against the day's limit as well.
    CountDraw(player, request.Type);
    DrawPropsCardRspMsg response;
    for (const std::string& name : won) {
      Bag::GiveDrop(player, DropResult{DropType::PropsCardFragment, 0, name, 1});
      response.DefineNames.push_back(String(name));
    }
    return response;
  }

  // Composes a card that is not owned yet, or takes an owned one a level up; the level's row says what it costs.
  UpLevelPropsCardRspMsg UpLevel(Player& player, const UpLevelPropsCardReqMsg& request) {
    const auto card = player.PropsCards.Find(request.DefineName);
    Require(card && card->Define(), EC::InvalidArg);
    Require(player.IsUnlockedPropsCard(request.DefineName), EC::PropsCardIsNotUnlocked);
    // This must hold before the cost is looked up, since a card at its highest level has no
    // further step to pay for.
    Require(card->Level() < card->Define()->MaxLevel());
    const auto cost = card->LevelItem();
    Require(cost && card->FragmentCount() >= cost->UpFragmentCount, EC::PropsNotEnough);
    Bag::Charge(player, cost->UpCurrencyType, cost->UpPrice);
    card->FragmentCount.Add(-cost->UpFragmentCount);
    card->Level.Add(1);
    return {.DefineName = request.DefineName};
  }

  // Refuses an index that the player has no suit for. The suit returned is the player's own, so
  // changes to it are changes to the player.
  static PropsCardSuit& SuitOf(const Player& player, int32_t suitIndex) {
    const auto suit = player.PropsCardSuits.Find(suitIndex);
    Require(static_cast<bool>(suit), EC::InvalidArg);
    return *suit;
  }

  // A card worn into another slot of the same suit leaves its old one; whatever the slot held makes way.
  void Wear(Player& player, const WearPropsCardReqMsg& request) {
    PropsCardSuit& suit = SuitOf(player, request.SuitIndex);
    Require(request.SlotIndex >= 0 && request.SlotIndex < PropsCardSuit::SlotCount, EC::InvalidArg);
    const auto card = player.PropsCards.Find(request.DefineName);
    Require(card && card->Define() && card->IsOwned(), EC::InvalidArg);
    Require(player.IsUnlockedPropsCardSlot(request.SlotIndex), EC::PropsCardSlotIsNotUnlocked);
    // The old slot is cleared first. For a card worn again into slot 2, where it already is,
    // clearing afterwards would empty the slot just filled.
    if (const int32_t old = suit.IndexOf(request.DefineName); old >= 0) suit.SetSlot(old, String(""));
    suit.SetSlot(request.SlotIndex, String(request.DefineName));
  }

  void Unwear(Player& player, const UnwearPropsCardReqMsg& request) {
    PropsCardSuit& suit = SuitOf(player, request.SuitIndex);
    // A request without a name is turned into -1 without a search, and is refused just like a card
    // that the suit does not hold.
    const int32_t slot = request.DefineName.empty() ? -1 : suit.IndexOf(request.DefineName);
    Require(slot >= 0, EC::InvalidArg);
    suit.SetSlot(slot, String(""));
  }

  void SetCurrentSuitIndex(Player& player, const SetCurrentPropsCardSuitIndexReqMsg& request) {
    // Called for its check alone, so that the current index always names an existing suit when it
    // is set here.
    SuitOf(player, request.SuitIndex);
    player.CurrentPropsCardSuitIndex.Set(request.SuitIndex);
  }

  Rounds m_rounds{"PropsCards"};
};

FEATURE(PropsCards);

}  // namespace

bool RenewCardDraws(Player& player, int32_t today) {
  // A day equal to or before the last renewal changes nothing, so repeated calls are harmless and
  // a clock set back gives no second renewal.
  if (player.PropsCardDrawTimesResetCount() >= today) return false;
  const Misc& misc = *Misc::Get();
  player.PropsCardDrawTimesResetCount.Set(today);
  // The counts are set rather than added to, so draws left over from the day before are lost.
  player.ChaseFreeDrawTimes.Set(misc.MaxChaseFreeDrawTimes);
  player.ChaseFreeDrawCdExpiredTimestamp.Set(0);
  player.RemainingChaseDrawTimes.Set(misc.MaxChaseDrawTimes);
  player.RemainingSmartDrawTimes.Set(misc.MaxSmartDrawTimes);
  player.RemainingSpeedDrawTimes.Set(misc.MaxSpeedDrawTimes);
  return true;
}

}  // namespace server
