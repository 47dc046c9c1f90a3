#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace appcore {

// Hears the code of the request, and the text as it was sent. May be empty.
using TextSent = std::function<void(int32_t code, const std::string& text)>;

// Text that the player has typed passes the platform's filter, when the client configuration asks for that. The filter
// may answer at once or later.
namespace TextFilter {

using Request = std::function<int32_t(const std::string& text)>;
// Hears whether the text is illegal, and the text with its illegal words masked.
using Verdict = std::function<void(bool isIllegal, const std::string& masked)>;
using Filter = std::function<void(const std::string& text, Verdict verdict)>;

// The platform installs its filter as it starts, with whether the client configuration asks for it, and takes it away
// as it stops. Without a filter that is on, text is sent as it is.
void Install(std::function<bool()> isOn, Filter filter);

// Sends the text with its illegal words masked.
void SendMasked(const std::string& text, Request send, TextSent completed);
// Sends the text as it is, or not at all. With the filter on it returns `Success`, and tells `failed` of a failure.
int32_t SendUnlessIllegal(const std::string& text, Request send, std::function<void(int32_t code)> failed);

}  // namespace TextFilter

}  // namespace appcore
