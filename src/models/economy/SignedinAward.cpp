/*
 * Looks up sign-in awards in two config tables, one by month and day, one by the number of days
 * signed in.
 */
#include "models/economy/SignedinAward.h"

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(SignedinAward, Award, CurrencyType, Price);
JSON_RECORD(AccSignedinAward, Days, Icon, Awards);

Shared<AwardDefine> SignedinAward::AwardDefine() const {
  return DefineManager::Instance().GetDefine<models::AwardDefine>(Award);
}

const List<List<Shared<SignedinAward>>>& SignedinAward::Table() {
  return *ConfigManager::Instance().Get<List<List<Shared<SignedinAward>>>>("SignedinAwards.json");
}

Shared<SignedinAward> SignedinAward::OfDay(DateTime date, int32_t day) {
  // The calendar is checked before the table: day 30 of February gives null even if the table has
  // such a row.
  if (day < 1 || day > DateTime::DaysInMonth(date.Year(), date.Month())) return nullptr;
  // Months and days count from 1 but the table from 0, so 5 March is read at [2][4].
  const auto& days = Table()[date.Month() - 1];
  return days.HasIndex(day - 1) ? days[day - 1] : nullptr;
}

int32_t SignedinAward::FirstDay(DateTime date, DateTime created) {
  // An account made on 12 May starts at 12 throughout that May, and at 1 in June or in May a year
  // later.
  return created.Year() == date.Year() && created.Month() == date.Month() ? created.Day() : 1;
}

const List<Shared<AccSignedinAward>>& AccSignedinAward::Table() {
  return *ConfigManager::Instance().Get<List<Shared<AccSignedinAward>>>("AccSignedinAwards.json");
}

}  // namespace models
