#pragma once

#include <functional>
#include <string>

#include "common/core/Event.h"

// Toasts. The toast view listens to the event; without it a text is dropped.
namespace client::HintUtility {

inline Event<const std::string&> OnShowHint;

// The text is shown literally.
void ShowHint(const std::string& text);
// Nothing for 0. A code that says a currency is short also offers the way to more.
void ShowHintAtErrorCode(int32_t errorCode);

// What a code offers before its toast, such as the way to more of a currency that is short; installed once as the
// program starts, by the dialog that asks.
using OfferHook = std::function<void(int32_t errorCode)>;
bool InstallOffer(OfferHook offer);

}  // namespace client::HintUtility
