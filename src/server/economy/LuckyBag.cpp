/*
 * Runs a daily offer that is a buff on the player: while it runs and no ticket is stored, the bag
 * is for sale, and a delivery stores the ticket, draws an amount of diamonds and adds the player
 * to the winners. Once the buff has expired, `Close` removes it and clears the ticket, which makes
 * the next offer buyable. The ticket and the day of the last offer are in the store, while the
 * list of winners is only in memory.
 */
#include "server/economy/LuckyBag.h"

#include <deque>

#include "common/config/ConfigManager.h"
#include "common/random/ProbabilitySelector.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/fight/props/Buff.h"
#include "models/player/Player.h"
#include "models/social/Koi.h"
#include "serialisation/progression/KoiMessages.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"
#include "server/core/Store.h"
#include "server/services/Bag.h"

namespace server {
namespace {

constexpr const char* KoiBuff = "KoiBuff";

struct LuckyBagTuning {
  int32_t WinnersShown{};  // the latest draws that the list keeps
  List<Shared<KoiAward>> Prizes;
  List<Shared<KoiDrawRecord>> EarlierWinners;  // what the list shows before anyone here has won

  static const LuckyBagTuning& Get() {
    return *ConfigManager::Instance().Get<LuckyBagTuning>("Server/LuckyBagTuning.json");
  }
};

JSON_RECORD(LuckyBagTuning, WinnersShown, Prizes, EarlierWinners);

std::string Key(const Player& player) { return std::to_string(player.UserId()); }

// Days are counted in whole multiples of 86,400 on the server's clock, so 86,399 is day 0 and
// 86,400 day 1, however recent the last offer was.
int32_t BagDay() { return static_cast<int32_t>(ServerTimestamp::Instance().Now() / 86'400); }

Shared<Buff> RunningOffer(const Player& player) {
  const auto buff = player.Buffs.Find(KoiBuff);
  return buff && !buff->IsExpired() ? buff : nullptr;
}

// Opens a day's offer at a player's first visit that day, draws each bag as it is paid for, closes the offer when its
// buff ends, and lists the winners.
class LuckyBags : public Feature<LuckyBags> {
 public:
  void Start() {
    Handle(&LuckyBags::GetDrawRecords);
    // Closing comes first: `Offer` would replace an expired buff with a running one, `Close` would
    // then find nothing expired, and the old ticket would keep the new offer from being sold.
    Sessions::Instance().OnEntered.Add(this, [this](Player& player) {
      Close(player);
      Offer(player);
    });
    m_rounds.Every(1000, this, &LuckyBags::Close);
    // Draws are not read back after a restart, so the list starts from these again; they give way
    // to new draws from the front.
    for (const auto& winner : LuckyBagTuning::Get().EarlierWinners) m_winners.push_back(winner);
  }

  bool HasBought(const Player& player) const {
    return Store::Instance().Load<bool>("LuckyBagTickets", Key(player)).value_or(false);
  }

  // The prize is told before the offer's buff goes.
  void Draw(Player& player) {
    Store::Instance().Save("LuckyBagTickets", Key(player), true);
    const int32_t amount = DrawAmount();
    Bag::Give(player, CurrencyType::Diamond, amount);
    Remember(player, amount);
    // The last winner is the record just added, as `Remember` keeps at least one even when
    // `WinnersShown` is 0.
    Send(player.UserId(), NotifyKoiDrawAwardMsg{.Id = static_cast<int32_t>(m_winners.back()->Id), .Amount = amount});
  }

 private:
  GetKoiDrawRecordRspMsg GetDrawRecords(Player&, const GetKoiDrawRecordReqMsg&) {
    GetKoiDrawRecordRspMsg answer;
    for (auto winner = m_winners.rbegin(); winner != m_winners.rend(); ++winner) answer.Records.push_back(*winner);
    return answer;
  }

  void Offer(Player& player) {
    const int32_t today = BagDay();
    // A player without a stored day compares unequal to today and gets an offer. One still running
    // from yesterday returns before today is saved, so a later visit today can open another once
    // it has ended.
    if (RunningOffer(player) || Store::Instance().Load<int32_t>("LuckyBagOffers", Key(player)) == today) return;
    Store::Instance().Save("LuckyBagOffers", Key(player), today);
    const auto buff = New<Buff>();
    buff->DefineName.Set(KoiBuff);
    buff->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + buff->Define()->Duration);
    player.Buffs.Remove(KoiBuff);
    player.Buffs.Add(KoiBuff, buff);
  }

  // An offer whose buff has ended goes, and the next one may be bought again.
  static void Close(Player& player) {
    const auto buff = player.Buffs.Find(KoiBuff);
    if (!buff || !buff->IsExpired()) return;
    player.Buffs.Remove(KoiBuff);
    Store::Instance().Save("LuckyBagTickets", Key(player), false);
  }

  static int32_t DrawAmount() {
    ProbabilitySelector<Shared<KoiAward>> prizes;
    for (const auto& prize : LuckyBagTuning::Get().Prizes) prizes.Add(prize, prize->Probability);
    const auto prize = prizes.Select();
    if (!prize) return 0;
    const RangeInt& range = prize->AmountRange;
    // The 1 added lets the largest amount be drawn: 10 to 20 asks for `Next(10, 21)`. A range that
    // is empty or reversed gives its minimum.
    return range.MaxValue > range.MinValue ? SafeRandom::Instance().Next(range.MinValue, range.MaxValue + 1)
                                           : range.MinValue;
  }

  void Remember(const Player& player, int32_t amount) {
    const auto record = New<KoiDrawRecord>();
    record->Id = Store::Instance().NextId("LuckyBagDraw");
    record->UserId = player.UserId();
    record->NickName = player.NickName();
    record->Amount = amount;
    m_winners.push_back(record);
    while (m_winners.size() > static_cast<size_t>(std::max(LuckyBagTuning::Get().WinnersShown, 1)))
      m_winners.pop_front();
  }

  std::deque<Shared<KoiDrawRecord>> m_winners;  // oldest first
  Rounds m_rounds{"LuckyBags"};
};

FEATURE(LuckyBags);

}  // namespace

// `Draw` checks none of this itself, so a sale has to be tested here before it is delivered.
bool LuckyBag::Sells(const Player& player, const GoodsDefine& goods) {
  return goods.EntityType == GoodsType && RunningOffer(player) && !LuckyBags::Instance().HasBought(player);
}

void LuckyBag::Deliver(Player& player) { LuckyBags::Instance().Draw(player); }

}  // namespace server
