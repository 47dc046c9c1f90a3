/*
 * Numbers the messages that accompany a fight from its start to its end: starting, entering,
 * readiness, changes of state, stalemates, quitting, returning and the outcome for a player.
 * Members are listed in declared order.
 */
#include "serialisation/fight/FightLifeCycleMessages.h"

#include "common/records/Describe.h"
#include "models/player/Player.h"

namespace serialisation {

MESSAGE(1045, StartFightReqMsg, MapName, PassiveSkillProps, ExtraPassiveSkillProps);
MESSAGE(1046, StartFightRspMsg, ErrorCode, MapName);
MESSAGE(1047, NotifyStartFightMsg, MapName);
MESSAGE(1013, NotifyEnterFightMsg, Player);
MESSAGE(1014, NotifyLeaveFightMsg, UserId);

MESSAGE(1010, QuitFightReqMsg);
MESSAGE(1011, QuitFightRspMsg, ErrorCode, MapName);
MESSAGE(1012, NotifyQuitFightMsg, MapName);

MESSAGE(1048, ReturnFightReqMsg);
MESSAGE(1049, ReturnFightRspMsg, ErrorCode, MapName);

// This report and the two below have neither members nor a response, so the number is all that is
// said.
MESSAGE(1015, ReportReadyMsg);
MESSAGE(1232, ReportStandbyMsg);
MESSAGE(1423, ReportReadyEndMsg);

MESSAGE(1017, NotifyStateChangedMsg, StateId, RemainingTime, Timestamp);
// Carries no StateId, so the receiver must already know from 1017 which state the time belongs to.
MESSAGE(1224, NotifyStateDurationChangedMsg, RemainingTime);

MESSAGE(1189, ReportStalemateMsg, Union);
MESSAGE(1190, NotifyStalemateMsg, Union);
MESSAGE(1255, NotifyStalemateChongLieMsg, Union, ChongLieJinShouDurationMs);

MESSAGE(1420, NotifyPlayerCompleteFightMsg, UserId, IsWin);
MESSAGE(1365, NotifyPlayerOutMsg, UserId, CompleteTime, Attackers);

}  // namespace serialisation
