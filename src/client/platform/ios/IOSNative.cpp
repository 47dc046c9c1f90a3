/*
 * Carries named operations out to the installed iOS layer and turns its named notifications into
 * events. Both directions go through the singleton, whose layer pointer decides whether a call
 * goes out at all.
 */
#include "client/platform/ios/IOSNative.h"

#include "appcore/account/ChannelLoginParam.h"
#include "common/core/log/Logger.h"
#include "common/records/Json.h"

namespace client {

IIOSLayer::Result IOSNative::Call(const std::string& method, const std::vector<IIOSLayer::Argument>& arguments) {
  // An empty `Result` holds `std::monostate`, the variant's first alternative, which the queries
  // below read as false.
  return Exists() ? Instance().m_layer->Call(method, arguments) : IIOSLayer::Result();
}

bool IOSNative::IsTavixInstalled() {
  const auto answer = Call("isTavixInstalled");
  // The type is tested first, because `std::get<bool>` throws when the layer answered with text or
  // with nothing.
  return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

bool IOSNative::IsPellorInstalled() {
  const auto answer = Call("isPellorInstalled");
  return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

void IOSNative::HandleMessage(std::string_view name, const std::string& text) {
  IOSNative& self = Instance();
  if (name == "NotifyTakePhotoSuccess") return self.OnTakePhotoSuccess(self, text);
  if (name == "NotifyTakePhotoCancel") return self.OnTakePhotoCancel(self);
  if (name == "NotifySaveImageSuccess") return self.OnSaveImageSuccess(self);
  if (name == "NotifySaveImageFail") return self.OnSaveImageFail(self);
  if (name == "NotifyPaySuccess") return self.OnPaySuccess(self, text);
  if (name == "NotifyPayFail") return self.OnPayFail(self);
  if (name != "NotifyLogin") return;
  // Stays empty when the parsing throws, so `OnLogin` is not raised with a partly read record.
  std::optional<ChannelLoginParam> answer;
  TryAndLog([&] { answer = ParseJson<ChannelLoginParam>(text); });
  if (answer)
    self.OnLogin(self, answer->Bind, answer->Success, answer->AccountType, answer->Account, answer->RawRequest);
}

}  // namespace client
