#include "appcore/shell/TextFilter.h"

#include "models/general/EC.h"

namespace appcore {

namespace {

struct InstalledFilter {
  std::function<bool()> IsOn;
  TextFilter::Filter Apply;
};

InstalledFilter& Installed() {
  static InstalledFilter installed;
  return installed;
}

bool IsOn() { return Installed().IsOn && Installed().Apply && Installed().IsOn(); }

}  // namespace

void TextFilter::Install(std::function<bool()> isOn, Filter filter) {
  Installed() = {std::move(isOn), std::move(filter)};
}

void TextFilter::SendMasked(const std::string& text, Request send, TextSent completed) {
  const auto goOn = [send = std::move(send), completed = std::move(completed)](bool, const std::string& masked) {
    const int32_t code = send(masked);
    if (completed) completed(code, masked);
  };
  IsOn() ? Installed().Apply(text, goOn) : goOn(false, text);
}

int32_t TextFilter::SendUnlessIllegal(const std::string& text, Request send, std::function<void(int32_t)> failed) {
  if (!IsOn()) return send(text);
  Installed().Apply(text, [=](bool isIllegal, const std::string&) {
    const int32_t code = isIllegal ? int32_t(EC::ContainsIllegalWord) : send(text);
    if (code != EC::Success) failed(code);
  });
  return EC::Success;
}

}  // namespace appcore
