#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(DivisionSeasonMonthTextFormat);
TEXT_KEY(DivisionSeasonYearTextFormat);
TEXT_KEY(Epic);
TEXT_KEY(LastStandMode);
TEXT_KEY(Legend);
TEXT_KEY(RankMode);
TEXT_KEY(Rare);
TEXT_KEY(SeasonDayTimeRemaining);
TEXT_KEY(SeasonHelpViewText);
TEXT_KEY(SeasonHelpViewTitleText);
TEXT_KEY(SeasonHourTimeRemaining);
TEXT_KEY(SeasonMinuteTimeRemaining);
TEXT_KEY(SeasonMissionLevel);
TEXT_KEY(SeasonOneMinuteRemaining);
TEXT_KEY(SeasonThemeText);
TEXT_KEY(SeasonVipCanUnlock);

}  // namespace client::Language
