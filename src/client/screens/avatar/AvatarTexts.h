#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(BuyAgain);
TEXT_KEY(BuyRole);
TEXT_KEY(ChangeRole);
TEXT_KEY(FashionChangeSuccess);
TEXT_KEY(OwnRole);
TEXT_KEY(RoleChangeSuccess);
TEXT_KEY(VIPUnlock);

}  // namespace client::Language
