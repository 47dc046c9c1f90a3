/*
 * Sends the two purchase requests and relays their answers. What the methods return is the code of
 * `SendRequest`; the server's answer comes through the events.
 */
#include "appcore/managers/economy/PayController.h"

#include "appcore/platform/PlatformManager.h"

namespace appcore {

void PayController::Start() {
  Relay<AddPayOrderRspMsg>(OnAddPayOrder, &AddPayOrderRspMsg::DefineName, &AddPayOrderRspMsg::RawResult,
                           &AddPayOrderRspMsg::PayChannel);
  Relay<ConfirmPayOrderRspMsg>(OnConfirmPayOrder, &ConfirmPayOrderRspMsg::PayChannel);
}

int32_t PayController::AddPayOrder(const std::string& defineName, const std::string& rawRequest,
                                   PayChannel payChannel) {
  // The platform's id and channel are read anew for each request, and the raw text is passed on as
  // it is.
  const IPlatform& platform = PlatformManager::CurrentPlatform();
  return SendRequest(AddPayOrderReqMsg{platform.Id(), platform.ChannelId(), defineName, rawRequest, payChannel});
}

int32_t PayController::ConfirmPayOrder(const std::string& rawRequest, PayChannel payChannel) {
  const IPlatform& platform = PlatformManager::CurrentPlatform();
  return SendRequest(ConfirmPayOrderReqMsg{platform.Id(), platform.ChannelId(), rawRequest, payChannel});
}

}  // namespace appcore
