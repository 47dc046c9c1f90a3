/*
 * Declares the text keys of the fight screens, which code then calls like functions, as in
 * Language::Combo().
 */
#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

// The spelling here is the one that callers must use, so a changed name has to change at each of
// its uses too. The list is sorted by character code, so a new key has one place.
TEXT_KEY(BattleReplayCompelete);
TEXT_KEY(BigMapSwitchTips);
// CellCheckerboard puts this before the counts: a combo of 12 with a best of 30 shows the text
// followed by 12/30.
TEXT_KEY(Combo);
TEXT_KEY(CurrentPing);
TEXT_KEY(EraseSpeedPerMinute);
TEXT_KEY(FightMapBriefInfoTitle1);
TEXT_KEY(FightMapBriefInfoTitle2);
TEXT_KEY(FightMapBriefInfoTitle3);
TEXT_KEY(FightReadyStartCountdown);
// Capitals sort before small letters, which is why this follows FightReadyStartCountdown.
TEXT_KEY(FightingRankDown);
TEXT_KEY(FightingRankIsNo1);
TEXT_KEY(FightingRankIsWorst);
TEXT_KEY(FirstCompleteBattleHint1);
TEXT_KEY(FirstCompleteBattleHint2);
TEXT_KEY(FirstRankAt5thSecondBattleHint);
TEXT_KEY(FirstRankDuration15SecondBattleHint);
TEXT_KEY(GuideFightLost);
TEXT_KEY(GuideFightWon);
TEXT_KEY(HalfCompleteBattleHint);
TEXT_KEY(HintUsePropsToDestroyCell);
TEXT_KEY(HintUsePropsToMakeTrouble);
TEXT_KEY(JinShouCountdown);
TEXT_KEY(LastStandAimAtBy);
TEXT_KEY(LastStandChongLieHint);
TEXT_KEY(LastStandHintMsg1);
// Sorted as text, 10 and 11 come before 2, so the place in the list does not give the number.
TEXT_KEY(LastStandHintMsg10);
TEXT_KEY(LastStandHintMsg11);
TEXT_KEY(LastStandHintMsg2);
TEXT_KEY(LastStandHintMsg3);
TEXT_KEY(LastStandHintMsg4);
TEXT_KEY(LastStandHintMsg5);
TEXT_KEY(LastStandHintMsg6);
TEXT_KEY(LastStandHintMsg7);
TEXT_KEY(LastStandHintMsg8);
TEXT_KEY(LastStandHintMsg9);
TEXT_KEY(LastStandSurvivorsTextFormat);
TEXT_KEY(LastStandefeatedTextFormat);
TEXT_KEY(LineGridFileDifficultyBeginner);
TEXT_KEY(LineGridFileDifficultyEasy);
TEXT_KEY(LineGridFileDifficultyHard);
TEXT_KEY(LineGridFileDifficultyMiddling);
TEXT_KEY(MySelfUsePropsHit);
TEXT_KEY(MySelfUsePropsMissing);
TEXT_KEY(NoValidPropsTarget);
TEXT_KEY(NotJoinFamilies);
TEXT_KEY(ObsoleteScoreHint);
TEXT_KEY(OtherPlayerGetFirstPlace);
// Only the By tells this key from the next one, and code that swaps the two would still compile.
TEXT_KEY(OtherPlayerSurpassByMe);
TEXT_KEY(OtherPlayerSurpassMe);
TEXT_KEY(OtherPlayerUseProps);
TEXT_KEY(OwnBoardCleared);
TEXT_KEY(OwnBoardClearedResults);
TEXT_KEY(PlayerComboHint);
TEXT_KEY(PveLevelTimeLimit);
TEXT_KEY(QuitContestFightHint);
TEXT_KEY(QuitGuideFightHint);
TEXT_KEY(QuitPVEFightHint);
TEXT_KEY(QuitPVPFightHint);
TEXT_KEY(QuitSpectateHint);
TEXT_KEY(SeriousBattlingStateHint);
TEXT_KEY(SomeoneCompleteBattle);
TEXT_KEY(SpectatorSpentTime);
TEXT_KEY(SuggestUseChongLieProps);
TEXT_KEY(SuggestUseZhanDanProps);
TEXT_KEY(SuperSurpassBattleHint);
TEXT_KEY(SystemChongLieHint);
TEXT_KEY(WatchedFightOver);
TEXT_KEY(WinRate);

}  // namespace client::Language
