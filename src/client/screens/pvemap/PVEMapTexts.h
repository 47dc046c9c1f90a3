#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(LevelNotUnlock);
TEXT_KEY(PVELevelLable);
TEXT_KEY(PVEScoreLabel);
TEXT_KEY(PVEUsePropsBobbleHint);
TEXT_KEY(PveBoosterBought);  // the booster's name, and how many
TEXT_KEY(PassAllPVELevels);

}  // namespace client::Language
