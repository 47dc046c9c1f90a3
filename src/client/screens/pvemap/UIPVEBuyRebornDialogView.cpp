/*
 * Offers a revive during a PVE fight and passes the player's choice to the fight's controller.
 * Opening fills in score and prices and subscribes to fight and shop events. Buying and giving up
 * both go through BuyReborn. The dialog closes on a successful answer, when the fight reaches its
 * final settle state, or when the fight is quit. The controller is looked up anew for each use, so
 * without a PVE level those steps are skipped.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/ShopManager.h"
#include "client/platform/ads/AdHelper.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "models/fight/FightStateId.h"
#include "models/player/Player.h"
#include "models/player/RevivePrice.h"

namespace client {
namespace {

Shared<PVEFightController> RunningLevel() { return FightManager::Instance().Controller().As<PVEFightController>(); }

class UIPVEBuyRebornButton : public Component {
 public:
  // showVipPrice quotes the VIP price to a player who is not a VIP yet; a valid VIP gets that
  // price with either value.
  void Refresh(const Player& player, bool showVipPrice) {
    const CurrencyType currency = ReviveGoods()->CurrencyType;
    const RevivePrice price = RevivePriceOf(player, showVipPrice || player.IsValidVip());
    _currencyIcon->SetType(currency);
    cost->SetText(CurrencyIcon::GetPrice(currency, price.Price));
    GetNode().Set("discount", price.Tenths > 0 ? Language::VIPDiscount(price.Tenths) : "");
  }

 private:
  Ref<CurrencyIcon> _currencyIcon;
  Ref<Label> cost;
};

COMPONENT(UIPVEBuyRebornButton, _currencyIcon, cost);

// The time is up: more of it for a price, for a video or as a VIP's privilege.
class UIPVEBuyRebornDialogView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    RefreshContent();
    const bool offersAd = SwitchHelper::SwitchIsOn(SwitchNames::WatchAdBtn);
    _watchAdButton->SetActive(offersAd);
    _buttonGroup->SetActive(!offersAd);
    // With a video on offer the group stays hidden for 2000 ms; without one it already shows and
    // this changes nothing.
    m_reveal.After(2000, &OpenScope(), [this] { _buttonGroup->SetActive(true); });

    WhileOpen(FightManager::Instance().OnBeforeNotifyQuitFight, this, [this] { Close(); });
    // A purchase may make the player a VIP, which changes both the prices and the buttons to show.
    WhileOpen(ShopManager::Instance().OnBuyGoods, this, &UIPVEBuyRebornDialogView::RefreshContent);
    if (const auto level = RunningLevel()) Follow(*level);
  }

  void Follow(PVEFightController& level) {
    score->SetText(Language::PVEScoreLabel(level.MyContext()->Score()));
    WhileOpen(level.OnUseFightSettleProps, this,
              [this](int32_t errorCode, const std::string&) { OnAnswer(errorCode); });
    WhileOpen(level.OnNotifyStateChanged, this, [this](int32_t, int32_t state) {
      if (state == PVEFightStateId::WaitFinalSettleState) Close();
    });
  }

  void OnUpdate() override {
    if (const auto level = RunningLevel()) countdown->SetText(Format("({0})", level->RemainingTime() / 1000));
  }

  // A valid VIP with one free revive left sees just the free button; with none left, just the paid
  // one. Someone who is not a VIP sees the paid button and the VIP offer. Without a player all
  // three are hidden, and the prices, which need one, are skipped.
  void RefreshContent() {
    addPower->SetText(Format("+{0}", ReviveGoods()->Amount));
    const Shared<Player>& player = PlayerManager::MyPlayer();
    const bool isFree = player && player->IsValidVip() && player->VipFreeRebornTimes() > 0;
    _vipFreeBuyRebornButton->SetActive(isFree);
    _buyRebornButton->SetActive(player && !isFree);
    _buyVipButton->SetActive(player && !player->IsValidVip());
    if (!player) return;
    _buyRebornButton->Refresh(*player, false);
    _buyVipButton->Refresh(*player, true);
  }

  // Giving up is a request too, with buy false. Close is handed to Request instead of being called
  // here, so the dialog does not vanish on the click itself.
  void BuyReborn(bool buy, bool byWatchAd) {
    if (const auto level = RunningLevel())
      Request(level->OnPVEBuyRebornRsp, level->PVEBuyReborn(buy, byWatchAd), [this] { Close(); });
  }

  void OnAnswer(int32_t errorCode) {
    if (errorCode == EC::Success) Close();
  }

  void OnClickBuy() { BuyReborn(true, false); }
  void OnClickGiveUpBuy() { BuyReborn(false, false); }
  void OnClickBuyVip() { ShopRules::ShowBuyVIP(); }

  void OnClickWatchAd() {
    AdHelper::Show(AdType::RewardVideo, AdPosIds::RewardVideoAdPosId, AdRemark::BuyReborn,
                   Bind(this, [this](AdEvent event) {
                     // A watched video counts as a buy with the ad flag set. A failed one leaves
                     // the dialog open for another choice.
                     if (event == AdEvent::Reward) BuyReborn(true, true);
                     if (event == AdEvent::Fail) HintUtility::ShowHint(Language::GetAdFail());
                   }));
  }

  Ref<Label> score, addPower, countdown;
  Ref<UIPVEBuyRebornButton> _buyRebornButton, _buyVipButton;
  Ref<Node> _buttonGroup, _vipFreeBuyRebornButton, _watchAdButton;
  Timer m_reveal;
};

COMPONENT(UIPVEBuyRebornDialogView, score, addPower, countdown, _buyRebornButton, _buyVipButton, _buttonGroup,
          _vipFreeBuyRebornButton, _watchAdButton, OnClickBuy, OnClickGiveUpBuy, OnClickBuyVip, OnClickWatchAd);

}  // namespace
}  // namespace client
