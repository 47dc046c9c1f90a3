/*
 * Fills the payment dialog with the goods and the channels on offer, and hands the player's choice
 * back through a callback. `Confirm` stores the callback on the view, and each button, closing
 * included, ends in `OnClickPay`, which answers it. If the view cannot be shown, the callback is
 * not called.
 */
#include "client/platform/pay/UIPayDialogView.h"

#include "appcore/live/SwitchHelper.h"

#include "client/ui/Views.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "views/Pay.h"

namespace client {

COMPONENT(UIPayDialogView, m_CurrencyIcon, m_labPrice, m_labName, m_PayButtons, m_joinTavixGroup, OnClickPellor,
          OnClickAliPay);

void UIPayDialogView::Confirm(const Shared<GoodsDefine>& goods, const std::vector<PayChannel>& channels,
                              std::function<void(PayChannel)> callback) {
  const auto view = UIViewManager::ShowView<UIPayDialogView>();
  if (!view) return;
  view->m_callback = std::move(callback);
  view->m_GoodsDefine = goods;
  view->m_CurrencyIcon->SetType(goods->CurrencyType);
  view->m_labPrice->SetText(CurrencyIcon::GetPrice(goods->CurrencyType, goods->Price));
  view->m_labName->SetText(goods->DisplayName);
  for (const Ref<Node>& button : view->m_PayButtons) button->SetActive(false);
  for (const PayChannel channel : channels) {
    // The buttons start at channel value 1, so channel 2 uses index 1. A channel beyond the end of
    // the list is skipped.
    const auto index = static_cast<size_t>(channel) - 1;  // Undefined has no button
    if (channel != PayChannel::Undefined && index < view->m_PayButtons.size())
      view->m_PayButtons[index]->SetActive(true);
  }
  view->m_joinTavixGroup->SetActive(SwitchHelper::SwitchIsOn(SwitchNames::ShowJoinTavixGroupBtn));
}

void UIPayDialogView::OnClickPay(PayChannel channel) {
  // Taking the callback out of the member means it runs once at most. It is called last, after the
  // dialog has closed, so it may open the dialog again without this call wiping the new goods or
  // callback.
  auto callback = std::exchange(m_callback, {});
  m_GoodsDefine = nullptr;
  Close();
  if (callback) callback(channel);
}

}  // namespace client
