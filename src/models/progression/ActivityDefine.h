#pragma once

#include <optional>
#include "common/config/Define.h"
#include "models/general/Range.h"

namespace models {

class PlayerStanding;

// The kind of an activity's schedule.
enum class ActivityType : int32_t { Specified, AfterRegister, Weekly, Monthly, Yearly };

// An event that is open for a limited time. Without the range or list that its type reads, it never is.
struct ActivityDefine : Define {
  ActivityType Type{};
  int32_t Order{};
  std::string OpenDescription;
  std::string Rules;
  std::string Image;
  bool IsSpecial{};
  bool IsOnlyGuset{};  // only for guests who signed in through another service
  std::string JumpView;
  std::string JumpParam;
  std::optional<RangeDateTime> OpenTimeRange;
  std::optional<RangeDateTime> ValidityTimeRange;
  std::optional<RangeInt> OpenAfterRegisterRange;  // in days
  List<DayOfWeek> OpenDayOfWeeks;
  List<int32_t> OpenDayOfMonths;
  List<int32_t> OpenMonthOfYears;

  // `now` is by the server's calendar; the player may be null.
  bool InOpenTimeRange(DateTime now, const PlayerStanding* player) const;
  bool InValidityTimeRange(DateTime now, const PlayerStanding* player) const;
};

}  // namespace models
