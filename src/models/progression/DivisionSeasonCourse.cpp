/*
 * Lists the fields of a season's figures and of a single fight for the record macros, and converts
 * a fight's time to a timestamp.
 */
#include "models/progression/DivisionSeasonCourse.h"

#include "common/records/Describe.h"
#include "models/general/Expiry.h"

namespace models {

RECORD(DivisionSeasonCourse, SyncId, UserId, Index, Exp, FirstPlaceTimes, WinTimes, MaxComboCount,
       TotalErasedCellsCount, MaxKillCount, TotalKillCount, MaxDuration, TotalDuration, TakenCloseAward, TotalTimes,
       FastEraseSpeed, TotalUsePropsCount, TotalUseAttackPropsCount);
RECORD(DivisionSeasonFightRecord, FightId, UserId, SeasonIndex, Place, KillCount, MaxComboCount, ErasedCellsCount,
       Duration, ExpDelta, Timestamp);

// Goes through Expiry so that the stored number has the same form as its other timestamps.
void DivisionSeasonFightRecord::SetTime(DateTime time) { Timestamp = Expiry::TimestampOf(time); }

}  // namespace models
