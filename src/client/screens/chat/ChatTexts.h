#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; the hub's are in client/chat/ChatTexts.h, and one that other code names
// too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(ChatTypeFamily);
TEXT_KEY(ChatTypePrivate);
TEXT_KEY(ChatTypeRoom);
TEXT_KEY(ChatTypeWorld);
TEXT_KEY(NoChatMsg);
TEXT_KEY(SendFrequentlyMsg);

}  // namespace client::Language
