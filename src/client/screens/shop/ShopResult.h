#pragma once

#include "client/screens/shop/GoodItem.h"
#include "client/ui/views/UIBaseView.h"
#include "engine/tween/Sequence.h"

namespace client {

// What was just bought, growing into place with a burst and two streaks of light.
class UIShopResultView : public UIBaseView {
 public:
  // The effect of the goods shown before goes back first.
  using UIBaseView::Refresh;
  void Refresh(const Shared<GoodsDefine>& define) { m_Item->Refresh(define, nullptr); }

 private:
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseStart() override;
  // Its goods' effect goes back with it.
  void DoCloseComplete() override;

  Ref<UIGoodItem> m_Item;
  float _scaleDuration = 0.3f;
  float _burstDuration = 0.6f;
  Ref<Node> _explode;
  Ref<Node> _upLine;
  Ref<Node> _downLine;
  Sequence m_show;
};

}  // namespace client
