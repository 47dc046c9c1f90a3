/*
 * Turns an age in days into a phrase, trying the limits from the shortest up.
 */
#include "client/ui/text/DaysAgoHelper.h"

#include "client/ui/text/Language.h"
#include "common/core/Numbers.h"
#include "common/core/time/TimeSpan.h"

namespace client {

std::string DaysAgoHelper::ToString(float daysAgo) {
  constexpr int MostDays = 7;
  const TimeSpan age = TimeSpan::FromMilliseconds(std::round(daysAgo * 86'400'000.0));
  if (age.TotalHours() <= 0.5) return Language::Just();
  // Above half an hour, rounding gives at least 1; 0.125 days gives 3 hours.
  if (age.TotalHours() <= 24) return Language::AgoHour(RoundToInt(age.TotalHours()));
  if (age.TotalDays() <= MostDays) return Language::AgoDay(RoundToInt(age.TotalDays()));
  return Language::OverDay(MostDays);
}

}  // namespace client
