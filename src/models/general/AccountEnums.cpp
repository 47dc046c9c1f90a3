/*
 * Lists the names of the account enums in the order in which the header declares them.
 */
#include "models/general/AccountEnums.h"

namespace models {

ENUM_NAMES(AccountType, Default, Google, Apple, Facebook, Tavix, Pellor, Mobile);
ENUM_NAMES(PlayerType, Normal, System);
ENUM_NAMES(Sex, Female, Male);
ENUM_NAMES(ClientOperatingSystem, Undefined, Windows, Android, iOS, H5);
ENUM_NAMES(LogReportType, CreatePlayer, PlayerChange, PlayerBehavior, AppBehavior);
// The header counts from 1 here, so a name's place in this list, counted from 0, is one less than
// its value.
ENUM_NAMES(OperationLogReason, Regist, Login, EnterBattle, CreatePlayer, UsePVPPropsSkill, UsePVEPropsSkill, StartGuide,
           OpenTakeDefaultRoleUI, FinishGuideMission, ClickCreateRole, EnterGame, ClickSkipGuideFight,
           ShowViewNeedGuideView, ChooseNeedGuide, ChooseNoNeedGuide, ClickShowAd, AdOnReady, AdOnFail, AdOnShow,
           AdOnClicked, AdOnClose, AdOnReward);

}  // namespace models
