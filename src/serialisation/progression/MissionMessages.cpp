/*
 * Numbers the mission, point award, progress and guide exchanges, plus a reset notice that carries
 * nothing. Responses sit one above their requests, but the pairs are not in numeric order: 1357
 * and 1358 stand between 1064 and 1194.
 */
#include "serialisation/progression/MissionMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1063, TakeMissionAwardReqMsg, DefineName, AwardIndex);
MESSAGE(1064, TakeMissionAwardRspMsg, ErrorCode, DefineName, AwardIndex);
MESSAGE(1357, BatchTakeMissionAwardReqMsg, Type);
// Answers a type with a list of names, since one batch can cover several missions.
MESSAGE(1358, BatchTakeMissionAwardRspMsg, ErrorCode, DefineNames);
MESSAGE(1194, TakeDailyMissionPointAwardReqMsg, Index);
MESSAGE(1195, TakeDailyMissionPointAwardRspMsg, ErrorCode, Index);
MESSAGE(1196, TakeWeeklyMissionPointAwardReqMsg, Index);
MESSAGE(1197, TakeWeeklyMissionPointAwardRspMsg, ErrorCode, Index);
MESSAGE(1370, ReportAddMissionProgressReqMsg, DefineName);
MESSAGE(1371, ReportAddMissionProgressRspMsg, ErrorCode, DefineName);
MESSAGE(1198, NotifyMissionsResetMsg);
MESSAGE(1363, FinishGuideReqMsg);
MESSAGE(1364, FinishGuideRspMsg, ErrorCode);

}  // namespace serialisation
