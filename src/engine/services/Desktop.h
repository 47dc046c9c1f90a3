#pragma once

#include <string>

#include "common/core/Event.h"

// The user's desktop. A headless application has a clipboard of its own and opens nothing.
namespace engine::Desktop {

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Hands an address to the user's browser, or whichever program has its scheme; no shell sees it. A relative address
// or a local file is refused with a warning.
void OpenUrl(const std::string& url);
// Raised for each address that is not refused.
Event<const std::string&>& OnOpenUrl();

}  // namespace engine::Desktop
