#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/economy/Goods.h"

namespace client {

class CurrencyIcon;

// Shows the goods that are about to be paid for, and asks which of the platform's pay channels to pay through.
// Closing it chooses none: the answer is then `PayChannel::Undefined`.
class UIPayDialogView : public UIBaseView {
 public:
  static void Confirm(const Shared<GoodsDefine>& goods, const std::vector<PayChannel>& channels,
                      std::function<void(PayChannel)> callback);

 private:
  void OnClickPellor() { OnClickPay(PayChannel::Pellor); }
  void OnClickAliPay() { OnClickPay(PayChannel::AliPay); }
  void OnClickClose() override { OnClickPay(PayChannel::Undefined); }
  void OnClickPay(PayChannel channel);

  Ref<CurrencyIcon> m_CurrencyIcon;
  Ref<Label> m_labPrice;
  Ref<Label> m_labName;
  std::vector<Ref<Node>> m_PayButtons;  // by channel, from Pellor on
  Ref<Node> m_joinTavixGroup;           // while the configuration invites to the player group
  std::function<void(PayChannel)> m_callback;
  Shared<GoodsDefine> m_GoodsDefine;
};

}  // namespace client
