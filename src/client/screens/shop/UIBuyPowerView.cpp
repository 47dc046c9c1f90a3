/*
 * Sells a single goods, looked up by name: opening fills the price, amount and hint from its
 * define, and OK buys it under that same name, then hints and closes once the purchase succeeds.
 */
#include "appcore/managers/economy/ShopManager.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "common/config/DefineManager.h"
#include "models/economy/Goods.h"

namespace client {

// Sells the one goods that refills power.
class UIBuyPowerView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const auto goods = DefineManager::Instance().GetDefine<GoodsDefine>(m_GoodsDefineName);
    m_CI->SetType(goods->CurrencyType);
    m_labPrice->SetNumber(goods->Price);
    m_labAmount->SetNumber(goods->Amount);
    m_labHint->SetText(Language::BuyPowerHint(goods->Price, CurrencyIcon::GetText(goods->CurrencyType), goods->Amount));
  }

  void OnClickOK() {
    ShopManager& shop = ShopManager::Instance();
    Request(shop.OnBuyGoods, shop.BuyGoods(m_GoodsDefineName), [this] {
      HintUtility::ShowHint(Language::BuyPowerSucess());
      Close();
    });
  }

  // Both the labels and the purchase go by this name, so what the view shows and what it buys stay
  // the same goods.
  std::string m_GoodsDefineName = "Power5";
  Ref<CurrencyIcon> m_CI;
  Ref<Label> m_labPrice;
  Ref<Label> m_labAmount;
  Ref<Label> m_labHint;
};

COMPONENT(UIBuyPowerView, m_GoodsDefineName, m_CI, m_labPrice, m_labAmount, m_labHint, OnClickOK);

}  // namespace client
