#include "models/progression/ActivityDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "common/timers/ServerTimestamp.h"

namespace models {

ENUM_NAMES(ActivityType, Specified, AfterRegister, Weekly, Monthly, Yearly);
DEFINE(ActivityDefine, Type, Order, OpenDescription, Rules, Image, IsSpecial, IsOnlyGuset, JumpView, JumpParam,
       OpenTimeRange, ValidityTimeRange, OpenAfterRegisterRange, OpenDayOfWeeks, OpenDayOfMonths, OpenMonthOfYears);

}  // namespace models
