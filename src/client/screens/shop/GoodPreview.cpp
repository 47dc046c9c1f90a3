/*
 * Shows goods for sale and takes a purchase from the buy button to the shop or the platform. Buy
 * first turns away a payment that a minor may not make, BuyDefine then asks for confirmation where
 * it is wanted, and Send picks the route by currency. UIGoodsInfoView fills its preview through
 * the same Refresh as the shop's panels, so prices and button states follow one set of rules.
 * UIGotAvatarView is separate: it presents a role or fashion along with how many of that kind the
 * player has.
 */
#include "client/screens/shop/GoodPreview.h"

#include <algorithm>

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "client/widgets/currency/ShopRules.h"
#include "common/config/DefineManager.h"
#include "models/account/AgeHelper.h"
#include "models/account/PlayerCurrencyHelperImpl.h"
#include "models/account/PlayerStanding.h"
#include "models/cosmetics/Disguise.h"
#include "views/Login.h"
#include "views/Shop.h"

namespace client {

COMPONENT(UIGoodPreviewBase, m_labName, m_labDesc, m_labPrice, m_CI, m_BtnBuy, m_NormalPriceColor,
          m_NotEnoughPriceColor, OnClickBuy, OnClickBuyDialog);
COMPONENT(UIGoodPreview2D, m_imgBig);
COMPONENT(UIGoodsInfoView, m_GP);
COMPONENT(UIGotAvatarView, m_imgAvatar, m_labNew, m_labName, m_labFasionCount);

namespace {

// A guest must bind an account before paying; any other refusal is told as it is.
void ShowPayOrderRefusal(int32_t errorCode) {
  if (errorCode != EC::RefuseGuest) return HintUtility::ShowHintAtErrorCode(errorCode);
  ConfirmDialogView::Confirm(Language::BindAccountHint(), [](bool confirmed) {
    if (confirmed) UIViewManager::ShowView(views::UILoginWrapperView);
  });
}

void Send(const Shared<GoodsDefine>& define) {
  // Goods priced in anything but money go to the shop manager and are done with here, so the
  // payment switch below does not touch them.
  if (define->CurrencyType != CurrencyType::Money) {
    ShopManager& shop = ShopManager::Instance();
    Request(WhicheverScreen(), shop.OnBuyGoods, shop.BuyGoods(define->Name), [] {});
    return;
  }
  // This switch works by being on: it then stops the order before the platform hears of it.
  if (SwitchHelper::SwitchIsOn(SwitchNames::CloseMoneyPay))
    return HintUtility::ShowHintAtErrorCode(EC::CannotBuyDiamondGoods);
  // The platform takes the accepted order on to its payment, and the delivery comes as a notice.
  IPlatform& platform = PlatformManager::CurrentPlatform();
  // Refusals go to ShowPayOrderRefusal, so that a guest is led to the login view and not just
  // shown an error.
  RequestShowingRefusal(
      WhicheverScreen(), platform.OnAddPayOrder, platform.AddPayOrder(define->Name), [] {}, ShowPayOrderRefusal);
}

}  // namespace

void UIGoodPreviewBase::Buy(const Shared<GoodsDefine>& define, bool bConfirmDialog) {
  // A null define is ignored here, so the overload that takes a name can pass on a failed lookup
  // unchecked.
  if (!define) return;
  // Checked ahead of the confirmation, so nobody is asked to confirm a purchase that is then
  // refused. The dialog only informs: its callback is empty.
  if (const auto refusal = RefusalForMinors(*define)) return ConfirmDialogView::Confirm(*refusal, {}, false);
  BuyDefine(define, bConfirmDialog);
}

void UIGoodPreviewBase::Buy(const std::string& goodsDefineName, bool bConfirmDialog) {
  Buy(DefineManager::Instance().GetDefine<GoodsDefine>(goodsDefineName), bConfirmDialog);
}

void UIGoodPreviewBase::BuyDefine(const Shared<GoodsDefine>& define, bool bConfirmDialog) {
  // Goods for money skip this question even when the caller asks for it.
  if (!bConfirmDialog || define->CurrencyType == CurrencyType::Money) return Send(define);
  const std::string question = Language::BuyGoodHint(CurrencyIcon::GetPrice(define->CurrencyType, define->Price),
                                                     CurrencyIcon::GetText(define->CurrencyType), define->DisplayName);
  // The callback holds the define itself and not the panel, which may show other goods by the time
  // the player answers.
  ConfirmDialogView::Confirm(question, [define](bool confirmed) {
    if (confirmed) Send(define);
  });
}

// A money price is in hundredths, as is the month's charge that the server counts; the limits and the texts are in
// whole units, and what is left is told rounded down.
std::optional<std::string> UIGoodPreviewBase::RefusalForMinors(const GoodsDefine& goods) {
  const AuthController& auth = AuthController::Instance();
  // The limits concern only payments in money, and only while the live configuration enables them
  // and the player is not known as an adult.
  if (goods.CurrencyType != CurrencyType::Money || !LiveController::Instance().ClientConfig.EnabledAntiAddiction ||
      auth.IsAdult())
    return std::nullopt;
  const int32_t age = auth.Age;
  if (age < AgeHelper::YoungestPayingAge) return Language::AntiAddictionChargeAgeLessThan8();
  // Chooses only the wording; the amounts come from MinorsPaymentLimits.
  const bool younger = age < 16;
  const AgeHelper::MinorsLimits limits = AgeHelper::MinorsPaymentLimits(age);
  const auto me = PlayerManager::MyStanding();
  const int64_t charged = me ? me->MonthlyAccCharge() : 0;
  // With a monthly limit of 200 and 15050 already charged, 20000 - 15050 leaves 4950, told as 49.
  // A charge beyond the limit leaves 0, not a negative amount.
  const int64_t remaining = std::max<int64_t>(int64_t{limits.Monthly} * 100 - charged, 0);
  const auto remainingUnits = static_cast<int32_t>(remaining / 100);
  // A price equal to the limit passes: with a single limit of 50, 5000 is allowed and 5001 is not.
  // This test comes first, so a price over both limits is answered with the single one.
  if (goods.Price > int64_t{limits.Single} * 100)
    return younger ? Language::AntiAddictionChargeAgeBetween8And16(limits.Single, remainingUnits)
                   : Language::AntiAddictionChargeAgeGreaterThan16(limits.Single, remainingUnits);
  // Compared in hundredths, not with the rounded figure in the text: with 4950 left, a price of
  // 4950 still passes.
  if (goods.Price > remaining)
    return younger ? Language::AntiAddictionAccChargeAgeBetween8And16(limits.Monthly, remainingUnits)
                   : Language::AntiAddictionAccChargeAgeGreaterThan16(limits.Monthly, remainingUnits);
  return std::nullopt;
}

void UIGoodPreviewBase::Refresh(const std::string& defineName) {
  const auto define = DefineManager::Instance().GetDefine<GoodsDefine>(defineName);
  if (!define) return Logger::LogError(" Define is Null !--{0}", defineName);
  Refresh(define);
}

void UIGoodPreviewBase::Refresh(const Shared<GoodsDefine>& define) {
  // The panel keeps what it showed before when the define is null.
  if (!define) return Logger::LogError(" UIGoodPreviewBase Refresh Define is Null!");
  m_Define = define;
  m_labName->SetText(define->DisplayName);
  m_labDesc->SetText(define->Description);
  m_labPrice->SetText(CurrencyIcon::GetPrice(define->CurrencyType, define->Price));
  const auto me = PlayerManager::MyStanding();
  const bool enough =
      me && PlayerCurrencyHelperImpl::CheckCurrencyEnough(*me, define->CurrencyType, define->Price) == EC::Success;
  m_labPrice->SetColor(enough ? m_NormalPriceColor : m_NotEnoughPriceColor);
  m_CI->SetType(define->CurrencyType);
  m_CI->GetNode().SetActive(true);
  // The goods shown before may have switched the button off, so it starts on, and the branches
  // below switch it off where needed.
  m_BtnBuy->SetInteractable(true);
  // What the player keeps, and a fashion that he could not wear, have no price: neither a currency nor the colour of
  // one out of reach. The fashion's button leads to its role, when that is sold.
  if (ShopRules::IsForevery(define->ItemName)) {
    // Ownership is asked first, so a fashion that the player keeps reads as owned even if its role
    // is lacking.
    ShowInsteadOfPrice(Language::OwnForevery());
    m_BtnBuy->SetInteractable(false);
  } else if (const auto role = ShopRules::RoleLacked(*define)) {
    ShowInsteadOfPrice(Language::NeedsRole(role->DisplayName));
    // Stays usable only if the role has goods of its own, since the button then opens those.
    m_BtnBuy->SetInteractable(role->GoodsDefine() != nullptr);
  }
}

void UIGoodPreviewBase::ShowInsteadOfPrice(const std::string& text) {
  m_CI->GetNode().SetActive(false);
  m_labPrice->SetText(text);
  m_labPrice->SetColor(m_NormalPriceColor);
}

void UIGoodPreviewBase::BuyOrLeadToRole(bool bConfirmDialog) {
  const auto role = m_Define ? ShopRules::RoleLacked(*m_Define) : nullptr;
  // Opens the role's goods and buys nothing; the player decides there. Before the first Refresh
  // m_Define is null, which skips this and is then ignored by Buy.
  if (const auto goods = role ? role->GoodsDefine() : nullptr) return UIGoodsInfoView::ShowView(goods, true);
  Buy(m_Define, bConfirmDialog);
}

void UIGoodPreview2D::Refresh(const Shared<GoodsDefine>& define) {
  UIGoodPreviewBase::Refresh(define);
  // The base has already logged a null define, but its return does not end this method.
  if (!define) return;
  // Goods without a big image fall back on their icon, taken from the same atlas.
  m_imgBig->SetSprite(
      SpriteAtlasHelper::GetSprite(define->SpriteAtlas, define->BigImage.empty() ? define->Icon : define->BigImage));
}

void UIGoodsInfoView::ShowView(const Shared<GoodsDefine>& define, bool canBuy) {
  if (!define) return;
  const auto view = UIViewManager::ShowView<UIGoodsInfoView>();
  if (!view) return;
  view->m_GP->Refresh(define);
  // Showing the button is separate from enabling it: Refresh has already settled whether it can be
  // pressed.
  view->m_GP->ShowBuyButton(canBuy);
}

void UIGoodsInfoView::ShowView(const std::string& defineName, bool canBuy) {
  const auto view = UIViewManager::ShowView<UIGoodsInfoView>();
  if (!view) return;
  view->m_GP->Refresh(defineName);
  view->m_GP->ShowBuyButton(canBuy);
}

void UIGotAvatarView::ShowGotAvatarView(const Shared<GoodsDefine>& define) {
  // The define is dereferenced unchecked, so callers must pass one that is not null.
  if (const auto view = UIViewManager::ShowView<UIGotAvatarView>()) view->Refresh(*define);
}

void UIGotAvatarView::Refresh(const GoodsDefine& define) {
  m_imgAvatar->SetSprite(SpriteAtlasHelper::GetSprite(define.SpriteAtlas, define.BigImage));
  m_labName->SetText(define.DisplayName);
  int32_t roles = 0;
  int32_t fashions = 0;
  if (const auto me = PlayerManager::MyStanding()) {
    for (const auto& owned : me->Disguises.Values()) {
      // Each comparison adds 0 or 1, so one role and three fashions give 1 and 3. Entries count
      // whatever time they have left, and without a player's standing both stay 0.
      roles += owned->Type() == DisguiseType::Role;
      fashions += owned->Type() == DisguiseType::Fashion;
    }
  }
  // The kind of the goods just received decides which of the two counts is shown.
  const bool isRole = ShopRules::IsRole(define);
  m_labNew->SetText(isRole ? Language::NewRole() : Language::NewFasion());
  m_labFasionCount->SetText(isRole ? Language::RoleCount(roles) : Language::FasionCount(fashions));
}

}  // namespace client
