#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "client/ui/views/ViewName.h"
#include "models/account/ClientConfig.h"
#include "models/economy/props/Props.h"

namespace models {
struct VipPrivilege;
}

namespace client {

class UITabPage;
class UIVIPFamilyPrivilege;
class UIVIPMyPage;
class UIVIPShopPage;
class UIClickReportGuideStep;

// The hub of the membership: the goods that buy it, the player's own level with its awards and privileges, and what
// the personal and the family membership bring. Opened on a page by name: `CustomAction("togMyService")`.
class UIVIPView : public UIBaseView {
 public:
  static constexpr const char* PAGE_BUY_SERVICE = "togBuyService";
  static constexpr const char* PAGE_MY_SERVICE = "togMyService";
  static constexpr const char* PAGE_PERSONAL = "togPersonal";
  static constexpr const char* PAGE_FAMILY = "togFamily";
  static constexpr const char* VIP_BUNDLE = "vip";

  // The buy-service page.
  static void ShowBuyVIP();
  // The renewal while it is offered, else the first purchase while it is offered, else the buy-service page.
  static void ShowBuyVipView();
  // For the head of a family only: the family's renewal while it is offered, else the family goods of the VIP shop.
  static void ShowBuyFamilyVipView();
  // The first VIP card in the bag, if any.
  static Shared<PropsRecord> GetVIPProps();
  // Whether the player holds a VIP card and has not declined to use it since the record last changed.
  static bool HintProps();

  void CustomAction(const std::string& param) override;
  void RefreshData(int32_t level);

 private:
  void DoParseOpenParams(const std::string& params) override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseStart() override;
  void DoCloseComplete() override;

  // What the player has of a VIP family head's privileges, on the family page.
  void RefreshFamilyPrivileges();
  void AskToUseVipCard();
  void ShowLevelAwards(bool daily, const std::string& title) const;

  void OnClickBuy() { ShowBuyVipView(); }
  void OnClickBuyFamilyVIP() { ShowBuyFamilyVipView(); }
  void OnClickHelp();
  void OnClickDayPreview() const;
  void OnClickWeekPreview() const;

  Ref<UITabPage> m_TabPage;
  Ref<UIVIPMyPage> m_MyVipPage;
  Ref<UIVIPShopPage> m_ShopPage;
  PooledRows<UIVIPFamilyPrivilege> m_pnlFamilyPrivileges;
  Ref<UIClickReportGuideStep> _remindUseVipPropsReportGuideStep;
  Ref<UIClickReportGuideStep> _useVipPropsResultReportGuideStep;

  static bool m_ShowVipDialog;
};

// One privilege's picture, with its title.
void ShowPrivilegePreview(const VipPrivilege& privilege);

class UIFirstPayItem;
class UIVIPRenewItem;

// An offer pushed at a player: it goes once a purchase succeeds, counts down while open, and is remembered as opened,
// so that its lobby dot stays off for a day.
class UIVipOfferView : public UIBaseView {
 protected:
  // `behaviour` is what the opening reports.
  UIVipOfferView(const ViewName& name, std::string behaviour) : m_name(name), m_behaviour(std::move(behaviour)) {}

  // Queued among the lobby's pop-ups when `forcePop` and the pop-up's switch is on, else opened at once.
  static void Show(const ViewName& name, bool forcePop, SwitchNames popUpSwitch);

  virtual void RefreshItems() = 0;
  virtual void ShowCountDown() = 0;

 private:
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseComplete() override;

  const ViewName& m_name;
  std::string m_behaviour;
};

// The first-purchase offer: one discounted membership a day in the first days after the tutorial, until one is bought.
class UIFirstPayView : public UIVipOfferView {
 public:
  static constexpr const char* PAGE_FIRST_PAY = "togFirstPay";

  UIFirstPayView();

  static bool InVIPFirstPayDay();
  // Only while the offer is open: queued among the lobby's pop-ups when `forcePop` and `ForceShowVIPFirstPay` is on,
  // else opened at once.
  static void ShowVIPFirstPay(bool forcePop);

 private:
  void RefreshItems() override;
  // The offer on sale today, which the buy button buys.
  Ref<UIFirstPayItem> GetCheckedItem() const;
  void ShowCountDown() override;
  void OnClickBuy();

  PooledRows<UIFirstPayItem> m_ItemRoot;
  Ref<Label> m_labName;
  Ref<Label> m_labCountDown;
};

// The renewal offer, in the days around the end of the player's membership or of the family's that he heads.
class UIVIPRenewView : public UIVipOfferView {
 public:
  static constexpr const char* PAGE_RENEW = "togRenew";
  enum class VIPRenewType : int32_t { vrtPersonal, vrtFamily, vrtBoth };

  UIVIPRenewView();

  static bool InVIPRenewDay(VIPRenewType type);
  // As the first purchase, under `ForceShowVIPRenew`.
  static void ShowVIPRenew(bool forcePop);

 private:
  void RefreshItems() override;
  void ShowCountDown() override;
  // The first offer, which the buy button buys.
  Ref<UIVIPRenewItem> GetCheckedItem() const;
  void OnClickBuy();
  void OnClickViewMore();

  PooledRows<UIVIPRenewItem> m_ItemRoot;
  Ref<Label> m_labCountDown;
  Ref<Label> m_labName;
  Ref<Node> m_imgTimeOutBefore;
  Ref<Node> m_imgTimeOutAfter;
};

// The VIP screens share one bundle: it goes with the last of them to close.
namespace VipBundle {
void ReleaseUnlessShown(const ViewName& closing);
}  // namespace VipBundle

}  // namespace client
