#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(AttackElemetCount);
TEXT_KEY(Battling);
TEXT_KEY(ContestChampionText);
TEXT_KEY(ContestFightResultTitle);
TEXT_KEY(ContestObsoletedText);
TEXT_KEY(ContestOverText);
TEXT_KEY(DefeatCount);
TEXT_KEY(DestroyedPiecesCount);
TEXT_KEY(DivisionProtectionHintText);
TEXT_KEY(DivisionProtectionHintTitle);
TEXT_KEY(EraseCount);
TEXT_KEY(Escaped);
TEXT_KEY(FightFinished);
TEXT_KEY(FightingSpentTime);
TEXT_KEY(HoldingBoxes);
TEXT_KEY(MaxCombo);
TEXT_KEY(PVPAwardExplain);
TEXT_KEY(PVPAwardExplainText);
TEXT_KEY(RemainContestCount);
TEXT_KEY(ResultContestAward);
TEXT_KEY(ResultContestPrize);
TEXT_KEY(ScoreProtectionHintText);
TEXT_KEY(ScoreProtectionHintTitle);
TEXT_KEY(SettleSpentTimeFormat);
TEXT_KEY(SoloModeMVPBriefInfo);
TEXT_KEY(StarLevelExp);
TEXT_KEY(StartNextRoundContestCountdown);

}  // namespace client::Language
