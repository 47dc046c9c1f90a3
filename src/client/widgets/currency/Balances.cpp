/*
 * Shows the signed-in player's coins, diamonds, props and power, and leads a click to where more
 * can be had. The constructors name the player fields that a widget depends on, Follow adds the
 * collections, and ShowMine writes the balances through BalanceText. Power also keeps a timer that
 * is set anew on each drawing, since its countdown moves without any change in the player's data.
 */
#include "client/widgets/currency/Balances.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "client/ui/Views.h"
#include "client/ui/views/PlannedViews.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/props/Props.h"
#include "models/fight/props/Buff.h"
#include "models/player/Player.h"
#include "views/Lobby.h"
#include "views/Shop.h"

namespace client {

namespace {

SliderPower::BuffHook& InstalledBuff() {
  static SliderPower::BuffHook hook;
  return hook;
}

}  // namespace

// Picks the largest unit that fits, then adds as many decimals as three figures leave room for.
// With 1234567 the unit is a million, whole is 1 and tenths is 100; 1234567 / 10000 % 100 is 23,
// which gives "1.23M". A negative amount reads "0".
std::string BalanceText(int64_t amount) {
  constexpr int64_t LongestInFull = 99'999;
  if (amount <= LongestInFull) return std::to_string(std::max<int64_t>(amount, 0));
  constexpr std::pair<int64_t, const char*> Units[] = {
      {1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
  // The units run from largest to smallest, so the first match is the right one. There is always a
  // match, as amounts that get here are at least 100000; lowering LongestInFull below 999 would
  // break that.
  const auto& [unit, suffix] = *std::ranges::find_if(Units, [&](const auto& one) { return amount >= one.first; });
  const int64_t whole = amount / unit;
  std::string text = std::to_string(whole);
  // From 100 up, the whole part already fills the three figures: 123456 reads "123K".
  if (whole < 100) {
    const int64_t tenths = whole < 10 ? 100 : 10;  // the figures after the point: two, or one
    std::string fraction = std::to_string(amount / (unit / tenths) % tenths);
    // The number loses its leading zeros: 1050000 gives 5, which must become "05" to read "1.05M"
    // and not "1.5M". Trailing zeros go afterwards, so 1500000 reads "1.5M" and 1000000 just "1M".
    fraction.insert(0, (tenths == 100 ? 2 : 1) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
  }
  return text + suffix;
}

COMPONENT(CoinLabel, _coinLabel, OnClickAdd);
COMPONENT(DiamondLabel, _diamondLabel, OnClickAdd);
COMPONENT(PropCountLabel, m_PropDefineName, m_labCount, OnClickAdd);
COMPONENT(SliderPower, _Label, _labTime, _Slider, m_Power, m_InfinitePower, OnClickAdd);

CoinLabel::CoinLabel() : PlayerWidget({&Player::Coin}, true) {}
DiamondLabel::DiamondLabel() : PlayerWidget({&Player::Diamond}, true) {}
SliderPower::SliderPower()
    : PlayerWidget(
          {&Player::Power, &Player::RestorePowerExpiredTimestamp, &Player::VipGrowth, &Player::VipExpiredTimestamp},
          true) {}

// A later hook replaces the earlier one.
bool SliderPower::InstallBuff(BuffHook hook) {
  InstalledBuff() = std::move(hook);
  return true;
}

void CoinLabel::ShowMine(Player& me) { _coinLabel->SetText(BalanceText(me.Coin())); }

void CoinLabel::OnClickAdd() {
  // A missing player or record gives an empty optional, which never equals Finished, so the click
  // then goes to the shop.
  if (SwitchHelper::SwitchIsOn(SwitchNames::WatchAdBtn) && ShopRules::FreeAwardState() == MissionState::Finished)
    UIViewManager::ShowView(views::UIAdTakeFreePointView);
  else
    ShopRules::ShowPage(views::UIShopView, "togRecommend");
}

void DiamondLabel::ShowMine(Player& me) { _diamondLabel->SetText(BalanceText(me.Diamond())); }

void DiamondLabel::OnClickAdd() {
  if (SwitchHelper::SwitchIsOn(SwitchNames::ShopDiamondTog))
    ShopRules::ShowPage(views::UIShopView, "togDiamond");
  else
    HintUtility::ShowHint(Language::CanNotBuyDiamondHint());
}

// Without a signed-in player, or without a record of the prop, the count is 0.
int32_t PropCountLabel::GetCount() const {
  const auto me = PlayerManager::MyPlayer();
  const auto record = me ? me->GetPropsRecord(m_PropDefineName) : nullptr;
  return record ? record->Count() : 0;
}

// Props live in a collection, not in a player field, which is why the constructor's list is empty
// and the events are followed here. All three are needed: a first gain adds a record, a later one
// changes it, and a removal must bring the label back to 0.
void PropCountLabel::Follow(Player& me, Subscriptions& following) {
  following.Add(me.PropsRecords.OnAdd, this, &PropCountLabel::Redraw);
  following.Add(me.PropsRecords.OnItemChanged, this, &PropCountLabel::Redraw);
  following.Add(me.PropsRecords.OnRemove, this, &PropCountLabel::Redraw);
}

void PropCountLabel::ShowMine(Player&) { m_labCount->SetText(BalanceText(GetCount())); }

void PropCountLabel::OnClickAdd() {
  const auto define = DefineManager::Instance().GetDefine<PropsDefine>(m_PropDefineName);
  if (!define) return;
  // A prop whose BuyView names no known view makes the click do nothing.
  if (const auto view = ViewName::Find(define->BuyView)) ShopRules::ShowPage(*view, define->BuyParam);
}

// Unlimited power comes and goes with a buff, which none of the fields named in the constructor
// covers.
void SliderPower::Follow(Player& me, Subscriptions& following) {
  following.Add(me.Buffs.OnAdd, this, &SliderPower::Redraw);
  following.Add(me.Buffs.OnRemove, this, &SliderPower::Redraw);
  following.Add(me.Buffs.OnItemChanged, this, &SliderPower::Redraw);
}

void SliderPower::OnDisabled() {
  PlayerWidget::OnDisabled();
  // A pending redraw would otherwise still fire while the widget is disabled.
  m_nextChange.Stop();
}

void SliderPower::ShowMine(Player& me) {
  const int64_t seconds = me.RestorePowerRemainingTime();
  _Label->SetText(BalanceText(me.Power()));
  _labTime->SetText(me.IsPowerFull() ? Language::Full()
                                     : TimeSpan::FromSeconds(static_cast<double>(seconds)).ToString("hh:mm:ss"));
  // Both sides are cast because integer division would give 0 for any power below the maximum: 3
  // of 5 must give 0.6.
  _Slider->SetValue(static_cast<float>(me.Power()) / static_cast<float>(me.GetMaxRestorePower()));
  m_Power->SetActive(!me.IsUnlimitPower());
  if (const BuffHook& buff = InstalledBuff(); buff && me.IsUnlimitPower())
    buff(*m_InfinitePower, me.Buffs.Find("UnlimitPowerBuff"));
  RedrawWhenDue(me);
}

void SliderPower::RedrawWhenDue(const Player& me) {
  // At most one redraw is pending; a drawing caused by new data replaces the one planned before.
  m_nextChange.Stop();
  const int64_t now = ServerTimestamp::Instance().NowInMilliseconds();
  // At 12345 ms this is 655. On an exact second it is 1000 and never 0, so a redraw cannot follow
  // itself at once.
  const int64_t toNextSecond = 1000 - now % 1000;
  // Unlimited power goes first and needs a single redraw, at its end: with an expiry at second 100
  // and the clock at 98400 ms, the wait is 2600 ms. Otherwise the countdown redraws each second
  // until power is full or no time remains, and then no timer is set.
  if (const auto unlimited = me.Buffs.Find("UnlimitPowerBuff"); unlimited && !unlimited->IsExpired()) {
    // Expired once its second has passed.
    m_nextChange.After((unlimited->ExpiredTimestamp() + 1) * 1000 - now, this, &SliderPower::Redraw);
  } else if (!me.IsPowerFull() && me.RestorePowerRemainingTime() > 0) {
    m_nextChange.After(toNextSecond, this, &SliderPower::Redraw);
  }
}

void SliderPower::OnClickAdd() { UIViewManager::ShowView(views::UIBuyPowerView); }

}  // namespace client
