/*
 * Numbers the exchanges for taking an achievement's award and for reading the achievement records
 * of the user given by UserId.
 */
#include "serialisation/progression/AchievementMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1199, TakeAchievementAwardReqMsg, DefineName);
MESSAGE(1200, TakeAchievementAwardRspMsg, ErrorCode, DefineName);
MESSAGE(1228, GetAchievementRecordsReqMsg, UserId);
MESSAGE(1229, GetAchievementRecordsRspMsg, ErrorCode, AchievementRecords);

}  // namespace serialisation
