#pragma once

#include <optional>

#include "client/ui/views/UIBaseView.h"
#include "engine/Ui.h"
#include "models/economy/Goods.h"

namespace client {

class CurrencyIcon;

// One goods with its name, description, price and buy button; and the one routine through which every screen buys.
// The answers finish in the shop's reactions, whichever screen is open by then.
class UIGoodPreviewBase : public Component {
 public:
  // Applies the limits on what minors may pay, then `BuyDefine`. A name that no goods has buys nothing.
  static void Buy(const Shared<GoodsDefine>& define, bool bConfirmDialog);
  static void Buy(const std::string& goodsDefineName, bool bConfirmDialog);
  // Asks first when `bConfirmDialog` (never for money), then orders money goods from the platform and buys others.
  static void BuyDefine(const Shared<GoodsDefine>& define, bool bConfirmDialog);
  // Why the signed-in account may not pay that now; nothing when it may.
  static std::optional<std::string> RefusalForMinors(const GoodsDefine& goods);

  virtual void Refresh(const std::string& defineName);
  virtual void Refresh(const Shared<GoodsDefine>& define);
  // The template of the panel.
  virtual std::string GetResName() const { return {}; }

  void ShowBuyButton(bool shown) { m_BtnBuy->GetNode().SetActive(shown); }

 protected:
  void OnClickBuy() { BuyOrLeadToRole(false); }
  void OnClickBuyDialog() { BuyOrLeadToRole(true); }
  // A fashion whose role the player lacks is not bought: its button shows the role's goods instead.
  void BuyOrLeadToRole(bool bConfirmDialog);
  void ShowInsteadOfPrice(const std::string& text);

  Ref<Label> m_labName;
  Ref<Label> m_labDesc;
  Ref<Label> m_labPrice;
  Ref<CurrencyIcon> m_CI;
  Ref<Button> m_BtnBuy;
  Color m_NormalPriceColor;
  Color m_NotEnoughPriceColor;
  Shared<GoodsDefine> m_Define;
};

// The panel with the goods' big picture.
class UIGoodPreview2D : public UIGoodPreviewBase {
 public:
  using UIGoodPreviewBase::Refresh;
  void Refresh(const Shared<GoodsDefine>& define) override;
  std::string GetResName() const override { return "Views/Shop/PFBGoodPreview2D"; }

 private:
  Ref<Image> m_imgBig;
};

// One goods, with its buy button when it may be bought from here.
class UIGoodsInfoView : public UIBaseView {
 public:
  static void ShowView(const Shared<GoodsDefine>& define, bool canBuy);
  static void ShowView(const std::string& defineName, bool canBuy);

 private:
  Ref<UIGoodPreview2D> m_GP;
};

// Greets a role or a fashion that the player has just got.
class UIGotAvatarView : public UIBaseView {
 public:
  static void ShowGotAvatarView(const Shared<GoodsDefine>& define);

  using UIBaseView::Refresh;
  void Refresh(const GoodsDefine& define);

 private:
  Ref<Image> m_imgAvatar;
  Ref<Label> m_labNew;
  Ref<Label> m_labName;
  Ref<Label> m_labFasionCount;
};

}  // namespace client
