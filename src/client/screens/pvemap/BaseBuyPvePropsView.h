#pragma once

#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "models/economy/Goods.h"
#include "models/economy/props/Props.h"

namespace client {

class CurrencyIcon;

// One offer of a props. Where the purchase goes is the derived row's to say.
class BasePveSkillPropsGoodsItem : public Component {
 public:
  Shared<models::GoodsDefine> GoodsDefine;

  void Refresh(const Shared<models::GoodsDefine>& goods);

 protected:
  virtual void OnClickBuy() {}

 private:
  Ref<Image> _icon;
  Ref<Label> _count, _cost;
  Ref<CurrencyIcon> _currencyIcon;
};

// Sells one props; its layout is `Views/PVEMap/Pieces/PropsOffer`.
class BaseBuyPvePropsView : public UIBaseView {
 public:
  void ShowProps(const PropsDefine& props);
  // Takes a `Shared<PropsDefine>`.

 protected:
  void DoOpenStart() override;
  void DoCloseComplete() override;

 private:
  Ref<Label> _title, _description;
  Ref<Image> _image;
  PooledRows<BasePveSkillPropsGoodsItem> _goodsList;
  std::string _goodsCategory = "LevelProps";
};

}  // namespace client
