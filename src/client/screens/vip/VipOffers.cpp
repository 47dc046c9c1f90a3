// The two offers pushed at a player: the first purchase after the tutorial, and the renewal around the end of a
// membership.

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "client/platform/OpenManager.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/vip/VIPTexts.h"
#include "client/screens/vip/VipPages.h"
#include "client/screens/vip/VipViews.h"
#include "client/ui/Views.h"
#include "client/ui/binding/Poll.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/config/DefineManager.h"
#include "models/general/Misc.h"
#include "models/general/TimeSpanExtensions.h"
#include "models/player/Player.h"
#include "models/social/family/Family.h"
#include "views/VIP.h"

namespace client {

namespace {

constexpr int64_t CountDownEvery = 1000;

bool HasCategory(const GoodsDefine& goods, std::string_view category) {
  return std::ranges::find(goods.Categories, category) != goods.Categories.end();
}

// The family that the player heads, if any.
Shared<Family> OwnedFamily(const Player& me) {
  const auto& family = FamilyManager::MyFamily();
  return family && family->OwnerId() == me.UserId() ? family : nullptr;
}

// Whether a membership that has been held is within `days` of its end, on either side.
template <class Holder>
bool NearItsEnd(const Holder& holder, int32_t days) {
  if (holder.VipExpiredTimestamp() < 1) return false;
  const TimeSpan distance = holder.IsValidVip() ? holder.TimeBeforeVipExpiration() : holder.TimeAfterVipExpiration();
  return distance.TotalDays() <= days;
}

// What is left of an offer: the membership's time while it runs, else the days that the goods is sold after its end.
template <class Holder>
TimeSpan TimeLeft(const Holder& holder, const GoodsDefine& goods) {
  if (holder.IsValidVip()) return holder.TimeBeforeVipExpiration();
  const TimeSpan left = TimeSpan::FromDays(goods.OnlyDaysAfterVipExpiration) - holder.TimeAfterVipExpiration();
  return left.Ticks < 0 ? TimeSpan{} : left;
}

std::string CountDown(TimeSpan left) {
  return Language::VipFirstPayTimeOut(TimeSpanExtensions::ToStringWithUnit(left, true));
}

void ShowPrice(CurrencyIcon& icon, Label& label, const GoodsDefine& goods, int32_t price) {
  icon.SetType(goods.CurrencyType);
  label.SetText(CurrencyIcon::GetPrice(goods.CurrencyType, price));
}

}  // namespace

// What both offers' rows show of a goods: its name, its price beside the price it replaces, and the saving.
class UIVipOfferItem : public Component {
 public:
  const Shared<GoodsDefine>& Define() const { return m_Define; }

 protected:
  void Fill(const Shared<GoodsDefine>& define) {
    m_Define = define;
    const GoodsDefine& goods = *define;
    ShowPrice(*m_CI, *m_labPrice, goods, goods.Price);
    ShowPrice(*m_SrcCI, *m_labSrcPrice, goods, goods.OriginalPrice);
    m_labSave->SetText(goods.PriceSaveHint);
    m_labName->SetText(goods.DisplayName);
  }

  // The saving and the replaced price show only on sale.
  void ShowSale(const std::string& title, bool onSale) {
    m_labTitle->SetText(title);
    m_imgSaveBG->SetActive(onSale);
    m_labSrcPrice->SetActive(onSale);
  }

  Ref<Image> m_BG;
  Shared<GoodsDefine> m_Define;

 private:
  Ref<Label> m_labTitle;
  Ref<Label> m_labName;
  Ref<CurrencyIcon> m_CI;
  Ref<Label> m_labPrice;
  Ref<CurrencyIcon> m_SrcCI;
  Ref<Label> m_labSrcPrice;
  Ref<Node> m_imgSaveBG;
  Ref<Label> m_labSave;
};

// One day's offer: today's is on sale, the others greyed and smaller.
class UIFirstPayItem : public UIVipOfferItem {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/PFBVIPFirstPayItem";

  void Refresh(const Shared<GoodsDefine>& define) {
    Fill(define);
    const auto me = PlayerManager::MyPlayer();
    const int32_t day = me ? me->FinishGuideForDay() : 0;
    const bool onSale = IsOnSale();
    ShowSale(onSale                     ? Language::VipOnSale()
             : day > define->OnlyForDay ? Language::MissFirstPay()
                                        : Language::NotOpenAwardVIP(),
             onSale);
    m_BG->SetGrey(!onSale);
    GetNode().SetScale(onSale ? 1.0f : 0.8f);
  }

  bool IsOnSale() const {
    const auto me = PlayerManager::MyPlayer();
    return me && m_Define && me->FinishGuideForDay() == m_Define->OnlyForDay;
  }
};

// One renewal, with its saving.
class UIVIPRenewItem : public UIVipOfferItem {
 public:
  static constexpr const char* RES_NAME = "Views/VIP/PFBVIPRenewItem";
  static constexpr const char* SUB_PERSONAL = "Personal";
  static constexpr const char* SUB_FAMILY = "Family";

  void Refresh(const Shared<GoodsDefine>& define) {
    Fill(define);
    ShowSale(Language::VipOnSale(), true);
  }

  // The time left of the membership that this goods renews: the family's for a family goods.
  std::optional<TimeSpan> TimeLeft() const {
    const auto me = PlayerManager::MyPlayer();
    if (!me || !m_Define) return std::nullopt;
    if (m_Define->SubCategory == SUB_FAMILY) {
      const auto family = OwnedFamily(*me);
      if (!family) return std::nullopt;
      return client::TimeLeft(*family, *m_Define);
    }
    return client::TimeLeft(*me, *m_Define);
  }
};

// Both offers.

void UIVipOfferView::Show(const ViewName& name, bool forcePop, SwitchNames popUpSwitch) {
  if (!forcePop)
    UIViewManager::ShowView(name);
  else if (SwitchHelper::SwitchIsOn(popUpSwitch))
    UIForcePopViewManager::AddPopView(name);
}

void UIVipOfferView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  ShopManager& shop = ShopManager::Instance();
  // The shell tells the purchase; the offer only goes.
  WhileOpen(shop.OnBuyGoods, this, [this](int32_t errorCode, const Shared<GoodsDefine>&) {
    if (errorCode == EC::Success) Close();
  });
  WhileOpen(shop.OnNotifyBuyMoneyGoods, this, [this](int32_t errorCode, const Shared<GoodsDefine>&) {
    if (errorCode == EC::Success) Close();
  });
  RefreshItems();
  OpenManager::ReportViewOpen(PlayerManager::MyUserId(), m_name);
  LogReporter::ReportBehavior(m_behaviour);
}

void UIVipOfferView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  StartRoutine(Repeat(CountDownEvery, Bind(this, &UIVipOfferView::ShowCountDown)));
}

void UIVipOfferView::DoCloseComplete() {
  VipBundle::ReleaseUnlessShown(m_name);
  UIBaseView::DoCloseComplete();
}

// The first purchase.

UIFirstPayView::UIFirstPayView() : UIVipOfferView(views::UIVIPFirstPayView, "VIPFirstPayViewOpen") {}

bool UIFirstPayView::InVIPFirstPayDay() {
  const auto me = PlayerManager::MyPlayer();
  if (!SwitchHelper::SwitchIsOn(SwitchNames::VIPFirstPayBtn) || !me) return false;
  const Misc& misc = *Misc::Get();
  const int32_t day = me->FinishGuideForDay();
  if (day < misc.MinFinishGuideForDay || day > misc.MaxFinishGuideForDay) return false;
  // A once-only goods of any kind, once bought, closes it for good.
  for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>())
    if (goods->OnlyForDay >= 1 && me->GoodsLimits.ContainsKey(goods->Name)) return false;
  return true;
}

void UIFirstPayView::ShowVIPFirstPay(bool forcePop) {
  if (InVIPFirstPayDay()) Show(views::UIVIPFirstPayView, forcePop, SwitchNames::ForceShowVIPFirstPay);
}

// To the next guide day, when the next offer goes on sale.
void UIFirstPayView::ShowCountDown() {
  const auto me = PlayerManager::MyPlayer();
  if (!me || !GetCheckedItem()) return;
  const auto left = TimeSpan::FromSeconds(static_cast<double>(me->FinishGuideForDayRemainingTime()));
  m_labCountDown->SetText(CountDown(left));
}

void UIFirstPayView::RefreshItems() {
  m_ItemRoot.Rebuild(ListedVipGoods(PAGE_FIRST_PAY), [](UIFirstPayItem& item, const Shared<GoodsDefine>& goods) {
    item.GetNode().SetName(goods->Name);
    item.Refresh(goods);
  });
  const auto checked = GetCheckedItem();
  m_labName->SetText(checked ? checked->Define()->DisplayName : "");
  m_labCountDown->SetText("");
  ShowCountDown();
}

Ref<UIFirstPayItem> UIFirstPayView::GetCheckedItem() const {
  for (const auto& item : m_ItemRoot.DisplayItems())
    if (item->IsOnSale()) return item;
  return nullptr;
}

void UIFirstPayView::OnClickBuy() {
  if (const auto item = GetCheckedItem()) UIGoodPreviewBase::Buy(item->Define(), false);
}

// The renewal.

UIVIPRenewView::UIVIPRenewView() : UIVipOfferView(views::UIVIPRenewView, "VIPRenewViewOpen") {}

bool UIVIPRenewView::InVIPRenewDay(VIPRenewType type) {
  const auto me = PlayerManager::MyPlayer();
  if (!SwitchHelper::SwitchIsOn(SwitchNames::VIPRenewBtn) || !me) return false;
  const int32_t level = me->VipLevel();
  const auto goods = DefineManager::Instance().GetDefines<GoodsDefine>();
  const bool offered = std::ranges::any_of(goods, [level](const Shared<GoodsDefine>& row) {
    return HasCategory(*row, PAGE_RENEW) && row->VipLevel <= level;
  });
  if (!offered) return false;
  const int32_t days = Misc::Get()->MinVIPRenewDay;
  const bool personal = NearItsEnd(*me, days);
  const auto family = OwnedFamily(*me);
  const bool forFamily = family && NearItsEnd(*family, days);
  switch (type) {
    case VIPRenewType::vrtPersonal:
      return personal;
    case VIPRenewType::vrtFamily:
      return forFamily;
    case VIPRenewType::vrtBoth:
      return personal || forFamily;
  }
  return false;
}

void UIVIPRenewView::ShowVIPRenew(bool forcePop) {
  if (InVIPRenewDay(VIPRenewType::vrtBoth)) Show(views::UIVIPRenewView, forcePop, SwitchNames::ForceShowVIPRenew);
}

// That of the goods that the buy button buys.
void UIVIPRenewView::ShowCountDown() {
  const auto item = GetCheckedItem();
  const auto left = item ? item->TimeLeft() : std::nullopt;
  m_labCountDown->SetText(left ? CountDown(*left) : "");
}

// Only the renewals that the server sells now: those of a membership near its end, for the player's level.
void UIVIPRenewView::RefreshItems() {
  const auto me = PlayerManager::MyPlayer();
  if (!me) return m_ItemRoot.CleanPool();
  m_imgTimeOutBefore->SetActive(me->IsValidVip());
  m_imgTimeOutAfter->SetActive(!me->IsValidVip());
  const bool personal = InVIPRenewDay(VIPRenewType::vrtPersonal);
  const auto family = InVIPRenewDay(VIPRenewType::vrtFamily) ? OwnedFamily(*me) : nullptr;
  const auto sold = [](const auto& holder, const GoodsDefine& goods) {
    return holder.IsValidVip() ? goods.OnlyDaysBeforeVipExpiration >= 1 : goods.OnlyDaysAfterVipExpiration >= 1;
  };
  std::vector<Shared<GoodsDefine>> offered;
  for (const auto& goods : ListedVipGoods(PAGE_RENEW)) {
    if (goods->VipLevel > me->VipLevel()) continue;
    if (goods->SubCategory == UIVIPRenewItem::SUB_PERSONAL ? personal && sold(*me, *goods)
        : goods->SubCategory == UIVIPRenewItem::SUB_FAMILY ? family && sold(*family, *goods)
                                                           : false)
      offered.push_back(goods);
  }
  m_ItemRoot.Rebuild(offered, [](UIVIPRenewItem& item, const Shared<GoodsDefine>& goods) {
    item.GetNode().SetName(goods->Name);
    item.Refresh(goods);
  });
  const auto checked = GetCheckedItem();
  m_labName->SetText(checked ? checked->Define()->DisplayName : "");
  ShowCountDown();
}

Ref<UIVIPRenewItem> UIVIPRenewView::GetCheckedItem() const {
  return m_ItemRoot.IsEmpty() ? nullptr : Ref<UIVIPRenewItem>(&m_ItemRoot[0]);
}

void UIVIPRenewView::OnClickBuy() {
  if (const auto item = GetCheckedItem()) UIGoodPreviewBase::Buy(item->Define(), false);
}

// Every page of the VIP view, which opens on the buy-service page.
void UIVIPRenewView::OnClickViewMore() {
  UIViewManager::ShowView(views::UIVIPView);
  Close();
}

COMPONENT(UIVipOfferItem, m_BG, m_labTitle, m_labName, m_CI, m_labPrice, m_SrcCI, m_labSrcPrice, m_imgSaveBG,
          m_labSave);
COMPONENT(UIFirstPayItem);
COMPONENT(UIVIPRenewItem);
COMPONENT(UIFirstPayView, m_ItemRoot, m_labName, m_labCountDown, OnClickBuy);
COMPONENT(UIVIPRenewView, m_ItemRoot, m_labCountDown, m_labName, m_imgTimeOutBefore, m_imgTimeOutAfter, OnClickBuy,
          OnClickViewMore);

}  // namespace client
