#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(ContestCondition);
TEXT_KEY(ContestCountDown);
TEXT_KEY(ContestCountHint);
TEXT_KEY(ContestOneToken);
TEXT_KEY(ContestOpenCount);
TEXT_KEY(ContestPresent);
TEXT_KEY(ContestPresentOne);
TEXT_KEY(ContestQuitConfirm);
TEXT_KEY(ContestRegist);
TEXT_KEY(ContestRegistConfirm);
TEXT_KEY(ContestRegistSuccess);
TEXT_KEY(ContestTicketPrice);
TEXT_KEY(InTheDeveloping);

}  // namespace client::Language
