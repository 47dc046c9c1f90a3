#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(CheckBox);
TEXT_KEY(DestroyBoxConfirm);
TEXT_KEY(DestroyBoxSuccess);
TEXT_KEY(OpenBoxNowConfirm);
TEXT_KEY(OpenNow);
TEXT_KEY(OpenNowConfirm);
TEXT_KEY(OtherBoxUnlocking);
TEXT_KEY(StartUnlock);
TEXT_KEY(UnlcokNowConfirm);
TEXT_KEY(Unlocked);
TEXT_KEY(Unlocking);
TEXT_KEY(VIPPrivilege);

}  // namespace client::Language
