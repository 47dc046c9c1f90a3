/*
 * Decides whether an activity is open at a given time. Type selects the one range or list that
 * counts, and the validity check falls back on the open check for every type but Specified.
 */
#include "models/progression/ActivityDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerStanding.h"

namespace models {

ENUM_NAMES(ActivityType, Specified, AfterRegister, Weekly, Monthly, Yearly);
DEFINE(ActivityDefine, Type, Order, OpenDescription, Rules, Image, IsSpecial, IsOnlyGuset, JumpView, JumpParam,
       OpenTimeRange, ValidityTimeRange, OpenAfterRegisterRange, OpenDayOfWeeks, OpenDayOfMonths, OpenMonthOfYears);

bool ActivityDefine::InOpenTimeRange(DateTime now, const PlayerStanding* player) const {
  switch (Type) {
    case ActivityType::Specified:
      return OpenTimeRange && OpenTimeRange->In(now);
    case ActivityType::AfterRegister: {
      // Without a player there is no registration time to count from, so the activity is closed.
      if (!player || !OpenAfterRegisterRange) return false;
      const DateTime registered = ServerTimestamp::Instance().ConvertToDateTime(player->CreateTimestamp());
      // Both ends count, and days run from the moment of registration, not from midnight. With a
      // range of 0 to 7, a player who registered on the 1st at 15:00 is in until the 8th at 15:00.
      return registered.AddDays(OpenAfterRegisterRange->MinValue) <= now &&
             now <= registered.AddDays(OpenAfterRegisterRange->MaxValue);
    }
    case ActivityType::Weekly:
      return OpenDayOfWeeks.Contains(now.DayOfWeek());
    case ActivityType::Monthly:
      return OpenDayOfMonths.Contains(now.Day());
    case ActivityType::Yearly:
      return OpenMonthOfYears.Contains(now.Month());
  }
  return false;
}

bool ActivityDefine::InValidityTimeRange(DateTime now, const PlayerStanding* player) const {
  if (Type != ActivityType::Specified) return InOpenTimeRange(now, player);
  return ValidityTimeRange && ValidityTimeRange->In(now);
}

}  // namespace models
