#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(CardLevel);
TEXT_KEY(Compose);
TEXT_KEY(DivUnlock);
TEXT_KEY(EmptyCarryCardHint);
TEXT_KEY(InCollection);
TEXT_KEY(ScoreUnlock);
TEXT_KEY(SlotCostHint);
TEXT_KEY(TakeOff);
TEXT_KEY(UnlockCarryCardHint);
TEXT_KEY(Upgrade);
TEXT_KEY(VipLevelHint);

}  // namespace client::Language
