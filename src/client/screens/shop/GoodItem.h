#pragma once

#include "common/timers/Timer.h"
#include "engine/Ui.h"
#include "models/economy/Goods.h"

namespace client {

class CurrencyIcon;
class UIVIPIcon;

// One goods of a shop page, or of the purchase result. A click previews it beside the page, shows it in the goods
// view, or buys it at once; the item of the result, which has no place for a preview, ignores clicks.
class UIGoodItem : public Component {
 public:
  static constexpr const char* RES_NAME = "Views/Shop/PFBGoodItem";

  // `previewParent` is where a preview panel goes; empty for an item outside the shop's pages.
  void Refresh(const Shared<GoodsDefine>& define, Ref<Node> previewParent);
  // One of the pass-coin shop's stock: how many are left, or the sold-out cover.
  void Refresh(const StockGoods& stock, Ref<Node> previewParent);
  // One of the VIP shop's stock: its level's lock, and what is left until it is renewed.
  void Refresh(const VipGoods& stock, Ref<Node> previewParent);
  // The page's own choice of its first item: it previews, and never buys.
  void Choose() { Select(false); }
  // Gives back the effect that the goods shows, if any.
  void ClearEffect();
  void Clear() { m_PreviewParent = nullptr; }

  const Shared<GoodsDefine>& Define() const { return m_Define; }

 private:
  void OnCreated() override;
  // The toggle reports every change; another item going on switches this one off, which is no click of the player's,
  // while their click on the item already chosen switches it off too, and is one.
  void OnClick(bool on) {
    if (on || std::exchange(m_clicked, false)) Select(true);
    m_clicked = false;
  }
  void Select(bool byPlayer);
  bool LeadToRole(bool byPlayer);
  void ShowPrice();
  void ShowInsteadOfPrice(const std::string& text);
  // What the player holds for a time: how long it has left, beside the price that adds to it.
  void ShowTimeLeft(const std::string& itemName);
  void ShowEffect();

  Ref<Label> m_labPrice;
  Ref<Label> m_labStockCount;
  Ref<Label> m_labName;
  Ref<Image> m_imgGoodsIcon;
  Ref<Node> m_pnlVipLock;
  Ref<UIVIPIcon> m_VipIcon;
  Ref<Node> m_imgStockBG;
  Ref<CurrencyIcon> m_CI;
  Ref<Toggle> m_tog;
  Ref<Node> m_imgBlock;
  Color m_NormalPriceColor;
  Color m_NotEnoughPriceColor;
  std::string m_LoadPath = "Art/Effect/PFB/";

  Shared<GoodsDefine> m_Define;
  Ref<Node> m_PreviewParent;
  Ref<Node> m_Effect;
  bool m_clicked = false;  // by the player, before the toggle changes
  Timer m_timeLeft;
};

}  // namespace client
