/*
 * Numbers the contest exchanges, then the notices sent as a contest runs, from ready through the
 * rounds to the settlement of a fight. The groups are ordered by topic rather than by number, so
 * 1293 stands before 1280.
 */
#include "serialisation/room/ContestMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1274, GetRegisteringContestsReqMsg, Type);
MESSAGE(1275, GetRegisteringContestsRspMsg, ErrorCode, Contests);

MESSAGE(1276, RegisterContestReqMsg, DefineName);
MESSAGE(1277, RegisterContestRspMsg, ErrorCode, Contest);

MESSAGE(1278, UnregisterContestReqMsg);
MESSAGE(1279, UnregisterContestRspMsg, ErrorCode);

MESSAGE(1282, ResotreContestReqMsg);
// Joins in one answer what the ready, round started and settlement notices carry separately.
MESSAGE(1283, ResotreContestRspMsg, ErrorCode, Contest, RemainingReadyTime, RoundNumber, Ranks, MyRank, ObsoleteScore,
        PendingFightCount);

MESSAGE(1293, GetContestPresentReqMsg);
MESSAGE(1294, GetContestPresentRspMsg, ErrorCode, Amount);

MESSAGE(1280, NotifyContestReadyMsg, RemainingReadyTime);
MESSAGE(1281, NotifyContestStartedMsg);
MESSAGE(1286, NotifyContestRoundStartedMsg, RoundNumber, ObsoleteScore, MyRank, Ranks);
MESSAGE(1287, NotifyContestRoundFinishedMsg, Ranks, MyRank, IsObsoleted, IsOver, IsBeforeOver);
MESSAGE(1288, NotifyContestSettlementMsg, Ranks, MyRank, PendingFightCount);
MESSAGE(1289, NotifyContestPassiveWarningMsg);
MESSAGE(1290, NotifyContestAbnormalWarningMsg);

// Lists eleven fields although the struct itself declares six. WinnerUnion, FightId, TargetUserId,
// MapName and LineGridName come from its base, IPVPFightResult, so a change there reaches this
// list too.
MESSAGE(1291, NotifyContestSettleMsg, WinnerUnion, SpentTime, FightId, TopRaceRecord, Results, Quitted, TargetUserId,
        MapName, LineGridName, BattleEnded, WeeklyRaceRecord);

}  // namespace serialisation
