/*
 * Passes the player's text through the platform's filter before it is sent, if the live
 * configuration asks for it.
 */
#include "appcore/managers/TextFilter.h"

#include "appcore/live/LiveController.h"
#include "appcore/platform/PlatformManager.h"

namespace appcore {

namespace {

bool IsOn() { return LiveController::Instance().ClientConfig.EnabledCheckingIllegalWord; }

}  // namespace

void TextFilter::SendMasked(const std::string& text, Request send, TextSent completed) {
  const auto goOn = [send = std::move(send), completed = std::move(completed)](bool, const std::string& masked) {
    const int32_t code = send(masked);
    if (completed) completed(code, masked);
  };
  IsOn() ? PlatformManager::CurrentPlatform().FilterText(text, goOn) : goOn(false, text);
}

// With the filter on, `Success` only means that the check has begun: a later error reaches
// `failed`, which must be set. With it off, the code of `send` is returned and `failed` is not
// called.
int32_t TextFilter::SendUnlessIllegal(const std::string& text, Request send, std::function<void(int32_t)> failed) {
  if (!IsOn()) return send(text);
  PlatformManager::CurrentPlatform().FilterText(text, [=](bool isIllegal, const std::string&) {
    const int32_t code = isIllegal ? int32_t(EC::ContainsIllegalWord) : send(text);
    if (code != EC::Success) failed(code);
  });
  return EC::Success;
}

}  // namespace appcore
