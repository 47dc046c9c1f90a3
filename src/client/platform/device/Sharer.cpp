/*
 * Hands a share to the phone's own layer and raises `OnShare` with the outcome. Only Android
 * reports one, in a `NotifyShare` message that the constructor's handler turns into the event.
 */
#include "client/platform/device/Sharer.h"

#include "client/platform/android/AndroidNative.h"
#include "client/platform/ios/IOSNative.h"
#include "common/records/Describe.h"

namespace client {
namespace {

struct NotifyShareParam {
  bool Success{};
  std::string Context;
};

JSON_RECORD(NotifyShareParam, Success, Context);

}  // namespace

Sharer::Sharer() {
  AndroidNative::RegisterMessageHandler("NotifyShare", [this](const Json& param) {
    const auto outcome = FromJson<NotifyShareParam>(param);
    OnShare(*this, outcome.Success, outcome.Context);
  });
}

// Except on Android, `OnShare` is raised before this returns, so a listener has to be added before
// the call.
void Sharer::Share(const std::string& path, const std::string& content, const std::string& context) {
  if (IOSNative::Exists()) {
    IOSNative::Share(path, content, context);
    return OnShare(*this, true, context);  // iOS tells nothing of the outcome
  }
  if (!AndroidNative::Exists()) return OnShare(*this, true, context);
  AndroidNative::Call("share", {path, content, context});
}

}  // namespace client
