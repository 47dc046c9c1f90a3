#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(Guide3V3Text01);
TEXT_KEY(Guide3V3Text02);
TEXT_KEY(Guide3V3Text03);
TEXT_KEY(Guide3V3Text04);

}  // namespace client::Language
