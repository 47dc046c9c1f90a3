#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(CanOnlyGetItOnce);
TEXT_KEY(CanTake);
TEXT_KEY(Day7Help);
TEXT_KEY(Day7HelpTitle);
TEXT_KEY(GoToRightNow);
TEXT_KEY(MissionStateFinished);
TEXT_KEY(MissionStateTaken);
TEXT_KEY(MissionStateUnlocked);
TEXT_KEY(MissionTakeGo);
TEXT_KEY(MissionTakeClaim);
TEXT_KEY(OrderDay);
TEXT_KEY(RightVexmoorTips);
TEXT_KEY(SurveyTitle);
TEXT_KEY(TavixGameNormalRight);
TEXT_KEY(TavixGameTitle1);
TEXT_KEY(TavixGameTitle2);
TEXT_KEY(TavixGameVIPRight);
TEXT_KEY(Title1Vexmoor);
TEXT_KEY(Title2Vexmoor);
TEXT_KEY(TakeAwardFree);
TEXT_KEY(TakeAwardNow);

}  // namespace client::Language
