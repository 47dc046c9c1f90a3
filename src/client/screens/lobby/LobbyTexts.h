#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(Completed);
TEXT_KEY(DailyAdAwardTakenHint);
TEXT_KEY(GameModeCompetition);
TEXT_KEY(GameModeContest);
TEXT_KEY(GameModeFun);
TEXT_KEY(GameModeLastStand);
TEXT_KEY(GameModeRoom);
TEXT_KEY(GrowScoreOfNext);
TEXT_KEY(MatchFail);
TEXT_KEY(PVEUnlockProgressHint);
TEXT_KEY(QuickMatch);
TEXT_KEY(RankLevelHint);
TEXT_KEY(SubsystemIsUnlock);
TEXT_KEY(UnlockMode);

}  // namespace client::Language
