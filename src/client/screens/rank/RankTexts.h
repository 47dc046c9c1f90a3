#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(NoRankData);
TEXT_KEY(RankDivisionAwardHint);
TEXT_KEY(RankDivisionHint);
TEXT_KEY(RankPVEPassAwardHint);
TEXT_KEY(RankPVEPassHint);
TEXT_KEY(RankPVEStarAwardHint);
TEXT_KEY(RankPVEStarHint);
TEXT_KEY(RankScoreAwardHint);
TEXT_KEY(RankScoreHint);
TEXT_KEY(RankSpeedSingleAwardHint);
TEXT_KEY(RankSpeedSingleHint);
TEXT_KEY(RankSpeedWholeAwardHint);
TEXT_KEY(RankSpeedWholeHint);

}  // namespace client::Language
