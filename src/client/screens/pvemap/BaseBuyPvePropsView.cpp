/*
 * Sells one props through a list of offers, each a row that knows its goods. ShowProps fills the
 * view once it has been opened, and the rows are cleared again when closing is complete. What a
 * tap on a row buys from is left to the class derived from it; the one here asks the shop.
 */
#include "client/screens/pvemap/BaseBuyPvePropsView.h"

#include "appcore/managers/economy/ShopManager.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/views/PlannedViews.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "views/Shop.h"

namespace client {

// OnClickBuy is bound here once, and being virtual it reaches the override, so derived rows
// register without names.
COMPONENT(BasePveSkillPropsGoodsItem, _icon, _count, _cost, _currencyIcon, OnClickBuy);
COMPONENT(BaseBuyPvePropsView, _title, _description, _image, _goodsList, _goodsCategory);

void BasePveSkillPropsGoodsItem::Refresh(const Shared<models::GoodsDefine>& goods) {
  GoodsDefine = goods;
  _icon->SetSprite(SpriteAtlasHelper::GetSprite(goods->SpriteAtlas, goods->Icon));
  _count->SetNumber(goods->Amount);
  _currencyIcon->SetType(goods->CurrencyType);
  _cost->SetText(CurrencyIcon::GetPrice(goods->CurrencyType, goods->Price));
}

void BaseBuyPvePropsView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(UIViewManager::OnOpenView, this, [this](const std::string& name, UIBaseView&) {
    // Gives way to the shop's own view as soon as that opens.
    if (name == views::UIShopView) Close();
  });
}

void BaseBuyPvePropsView::DoCloseComplete() {
  _goodsList.CleanPool();
  UIBaseView::DoCloseComplete();
}

void BaseBuyPvePropsView::ShowProps(const PropsDefine& props) {
  _title->SetText(props.DisplayName);
  _description->SetText(props.Description);
  _image->SetSprite(SpriteAtlasHelper::GetSprite(props.MascotAtlas, props.MascotImage));
  // Clears the rows of an earlier call, which would otherwise stay above the new ones. Goods must
  // match both the props' name and the category, and if none do the list stays empty.
  _goodsList.CleanPool();
  for (const auto& goods : DefineManager::Instance().GetDefines<GoodsDefine>()) {
    if (goods->ItemName == props.Name && goods->Categories.Contains(_goodsCategory))
      _goodsList.GetPoolObj().Refresh(goods);
  }
}

// Before a level, an offer is bought in the shop. Its goods hide the shop's own word, so the row says what came.
class PassiveSkillPropsGoodsItem : public BasePveSkillPropsGoodsItem {
  void OnClickBuy() override {
    ShopManager& shop = ShopManager::Instance();
    Request(EnabledScope(), shop.OnBuyGoods, shop.BuyGoods(GoodsDefine->Name),
            [](const Shared<models::GoodsDefine>& goods) {
              const auto props = DefineManager::Instance().GetDefine<models::PropsDefine>(goods->ItemName);
              HintUtility::ShowHint(
                  Language::PveBoosterBought(props ? props->DisplayName : goods->DisplayName, goods->Amount));
            });
  }
};

COMPONENT(PassiveSkillPropsGoodsItem);

}  // namespace client
