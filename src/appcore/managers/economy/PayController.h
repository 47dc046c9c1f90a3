#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/economy/ShopMessages.h"

namespace appcore {

// The server's two steps of a purchase for money: the order, which the platform pays, and the proof of that payment.
// The raw texts are the platform's own.
class PayController : public Manager<PayController> {
 public:
  // With the goods' name and the raw order.
  Answer<const std::string&, const std::string&, PayChannel> OnAddPayOrder;
  Answer<PayChannel> OnConfirmPayOrder;

  void Start();

  int32_t AddPayOrder(const std::string& defineName, const std::string& rawRequest, PayChannel payChannel);
  int32_t ConfirmPayOrder(const std::string& rawRequest, PayChannel payChannel);
};

}  // namespace appcore
