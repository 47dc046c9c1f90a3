/*
 * Shows one box with the ways to deal with it: start its unlocking, open it now for a price,
 * shorten or end the wait with an ad, or destroy it. RefreshBox does all the drawing and stores
 * the box and the price text that the click handlers use later. It runs when the view is shown,
 * after a successful unlock or halving, and at whole seconds while some box counts down. Once the
 * box is ready, the tick closes the view.
 */
#include "client/screens/box/UIOpenBoxView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/BoxManager.h"
#include "client/platform/ads/AdHelper.h"
#include "client/screens/box/BoxTexts.h"
#include "client/screens/box/BoxWidgets.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/effects/SpriteAtlasHelper.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "models/economy/VipLevelManager.h"
#include "models/general/Misc.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/BoxHelper.h"
#include "models/player/Player.h"
#include "views/Box.h"

namespace client {

COMPONENT(UIOpenBoxView, m_SA, m_imgBox, m_BoxDisplayName, m_BoxDescription, m_RemainingUnlockTime, m_RemoveBoxCost,
          m_BoxCountDown, m_labCost, m_ciDestroy, m_ciOpenNow, m_ciOpenNowVIP, m_pnlHalf, m_pnlAll, m_pnlUnlock,
          m_pnlOpenNow, m_pnlDestroy, m_pnlAd, m_ConfrimText, m_labVIPDiscount, m_labVIPPrice, m_pnlOpenNowVip,
          OnClickUnlock, OnClickDestroyBox, OnClickOpenBoxByAd, OnClickWatchAdHalf, OnClickOpenNow, OnClickOpenVipView);

void UIOpenBoxView::ShowOpenBoxView(const Shared<Box>& box) {
  if (const auto view = UIViewManager::ShowView<UIOpenBoxView>(views::UIOpenBoxView)) view->RefreshBox(box);
}

// Clears what the last box left behind. RefreshBox fills the VIP labels only under certain
// conditions, so without this they could show another box's discount. The null box also stops the
// countdown widget.
void UIOpenBoxView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_Box = nullptr;
  m_BoxCountDown->SetBox(nullptr);
  m_price.clear();
  m_labVIPDiscount->SetText({});
  m_labVIPPrice->SetText({});
}

void UIOpenBoxView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  BoxManager& boxes = BoxManager::Instance();
  WhileOpen(boxes.OnUnlock, this, [this](auto&, int32_t code, auto) {
    if (code == EC::Success && m_Box) RefreshBox(m_Box);
  });
  WhileOpen(boxes.OnHalfByAd, this, [this](auto&, int32_t code, auto) {
    if (code == EC::Success && m_Box) RefreshBox(m_Box);
  });
}

void UIOpenBoxView::DoCloseStart() {
  UIBaseView::DoCloseStart();
  // Without this a tick could still refresh or close the view after it began to close.
  m_nextSecond.Stop();
}

// RefreshBox sets the next tick itself, so the chain lasts as long as its condition holds.
void UIOpenBoxView::OnTick() {
  if (!m_Box) return;
  if (m_Box->State() == BoxState::Unlocked) return Close();
  RefreshBox(m_Box);
}

// If the player, the box or its define is missing, it returns with the timer stopped and the rest
// of the view unchanged. m_Box must be set before CheckHalfOrAll, which reads it.
void UIOpenBoxView::RefreshBox(const Shared<Box>& box) {
  m_nextSecond.Stop();
  const auto me = PlayerManager::MyPlayer();
  if (!me || !box || !box->Define()) return;
  m_Box = box;
  m_BoxCountDown->SetBox(box);
  // Whoever asked, this view follows the box until it is ready, then goes; it looks again at the seconds at which an
  // unlocking box, this one or another, changes.
  if (box->State() == BoxState::Unlocked || me->GetBoxByState(BoxState::Unlocking))
    m_nextSecond.After(ToNextServerSecond(), this, &UIOpenBoxView::OnTick);
  const BoxDefine& define = *box->Define();
  const BoxState state = box->State();
  // True for this box's own countdown as well; what tells the two cases apart below is the box's
  // state.
  const bool otherUnlocking = me->GetBoxByState(BoxState::Unlocking) != nullptr;

  m_ConfrimText->SetText(otherUnlocking || state == BoxState::Unlocking ? Language::OpenNowConfirm()
                                                                        : Language::UnlcokNowConfirm());
  m_BoxDisplayName->SetText(define.DisplayName);
  m_BoxDescription->SetText(define.Description);
  m_imgBox->SetSprite(SpriteAtlasHelper::GetSprite(m_SA, define.Icon));
  m_RemainingUnlockTime->SetText(
      TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(define.UnlockDuration), true));
  const Misc& misc = *Misc::Get();
  m_RemoveBoxCost->SetNumber(misc.RemoveBoxCost);
  m_ciDestroy->SetType(misc.RemoveBoxCurrencyType);
  m_labCost->SetNumber(box->UnlockedOpenPrice());
  // m_price is the text that OnClickOpenNow asks the player to confirm. It starts as the full
  // price, becomes the VIP price for a valid VIP, and ends as the word for free when the quote
  // says so; the later steps override the earlier ones, so their order matters.
  m_price = m_labCost->Text();
  m_ciOpenNow->SetType(define.UnlockedOpenCurrencyType);
  m_ciOpenNowVIP->SetType(define.UnlockedOpenCurrencyType);

  if (const auto saving = me->GetValidVipBasePrivilege(VipPrivilegeType::OpenBoxSave)) {
    m_labVIPDiscount->SetText(Language::VIPDiscount(std::to_string(saving->Amount)));
    const std::string vipPrice = std::to_string(BoxHelper::SavedPrice(saving->Amount, box->UnlockedOpenPrice()));
    m_labVIPPrice->SetText(vipPrice);
    // Others see the VIP price on its label, but their own price stays the full one.
    if (me->IsValidVip()) m_price = vipPrice;
  }
  if (BoxHelper::QuoteOpenNow(*me, *box).IsFree) {
    m_labVIPPrice->SetText(Language::Free());
    m_labVIPDiscount->SetText(Language::VIPPrivilege());
    m_price = Language::Free();
  }

  if (state == BoxState::Unlocked) return;  // the timer closes the view
  const bool unlocking = state == BoxState::Unlocking;
  m_pnlAd->SetActive(unlocking && SwitchHelper::SwitchIsOn(SwitchNames::WatchAdBtn));
  if (unlocking) CheckHalfOrAll();
  // An unlocking box offers opening now and, if the switch is on, the ad. A locked box offers
  // opening now and destroying while another one unlocks, and unlocking and destroying while none
  // does. A valid VIP gets only the VIP panel for opening now; others get both.
  m_pnlOpenNow->SetActive((unlocking || otherUnlocking) && !me->IsValidVip());
  m_pnlOpenNowVip->SetActive(unlocking || otherUnlocking);
  m_pnlDestroy->SetActive(!unlocking);
  m_pnlUnlock->SetActive(!unlocking && !otherUnlocking);
}

void UIOpenBoxView::CheckHalfOrAll() {
  // The ad halves the wait only if more than OpenBoxByAdTime is left; at exactly that time, or
  // less, the panel for opening the box with an ad shows instead.
  const bool halves = m_Box->RemainingUnlockTime() > Misc::Get()->OpenBoxByAdTime;
  m_pnlHalf->SetActive(halves);
  m_pnlAll->SetActive(!halves);
}

void UIOpenBoxView::OnClickUnlock() {
  BoxManager& boxes = BoxManager::Instance();
  // The handler only shows the hint; the redraw comes from the OnUnlock subscription made in
  // DoOpenStart.
  if (m_Box) Request(boxes.OnUnlock, boxes.Unlock(m_Box->Id()), [] { HintUtility::ShowHint(Language::StartUnlock()); });
}

void UIOpenBoxView::OnClickDestroyBox() {
  ConfirmDialogView::Ask(Language::DestroyBoxConfirm(m_RemoveBoxCost->Text(), Language::PointCurrency()), this, [this] {
    BoxManager& boxes = BoxManager::Instance();
    // Asked again here, since the player may confirm much later than the click that opened the
    // dialog.
    if (m_Box)
      Request(boxes.OnRemove, boxes.Remove(m_Box->Id()), [this] {
        HintUtility::ShowHint(Language::DestroyBoxSuccess());
        Close();
      });
  });
}

// An ad pays only while the view is open: once it has closed (its box is ready), the reward asks for nothing.
void UIOpenBoxView::OnClickOpenBoxByAd() {
  AdHelper::ShowForReward(AdRemark::OpenBox, &OpenScope(), [this] {
    BoxManager& boxes = BoxManager::Instance();
    if (m_Box)
      Request(boxes.OnOpen, boxes.Open(m_Box->Id(), true), [this](const auto&... opened) {
        ShowOpenedBox(opened...);
        Close();
      });
  });
}

void UIOpenBoxView::OnClickWatchAdHalf() {
  AdHelper::ShowForReward(AdRemark::TimeHalved, &OpenScope(), [this] {
    BoxManager& boxes = BoxManager::Instance();
    // The handler is empty because the subscription to OnHalfByAd in DoOpenStart already redraws
    // the box with its new time.
    if (m_Box) Request(boxes.OnHalfByAd, boxes.HalfByAd(m_Box->Id()), [](auto) {});
  });
}

void UIOpenBoxView::OnClickOpenNow() {
  if (!m_Box) return;
  // A free opening skips the confirmation. It is recognised by the text, so RefreshBox must set
  // m_price to exactly this word.
  if (m_price == Language::Free()) return Open();
  const std::string currency = CurrencyIcon::GetText(m_Box->Define()->UnlockedOpenCurrencyType);
  ConfirmDialogView::Ask(Language::OpenBoxNowConfirm(m_price, currency), this, &UIOpenBoxView::Open);
}

void UIOpenBoxView::OnClickOpenVipView() {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return;
  // A valid VIP goes the same way as the ordinary button, confirmation included; anyone else is
  // led to buying VIP.
  if (me->IsValidVip()) return OnClickOpenNow();
  ShopRules::ShowBuyVIP();
}

// The view goes at once; what was in the box, or a refusal, is told wherever the player is.
void UIOpenBoxView::Open() {
  BoxManager& boxes = BoxManager::Instance();
  // Bound to whichever screen is up, because the answer arrives after this view has closed. If
  // Request returns false, the view stays open.
  if (m_Box && client::Request(WhicheverScreen(), boxes.OnOpen, boxes.Open(m_Box->Id(), false), &ShowOpenedBox))
    Close();
}

}  // namespace client
