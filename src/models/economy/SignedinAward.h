#pragma once

#include "models/economy/AwardDefine.h"
#include "models/general/CurrencyType.h"

namespace models {

// What signing in on one day of the month gives.
struct SignedinAward {
  std::string Award;
  models::CurrencyType CurrencyType{};
  int32_t Price{};  // of making the day up after it was missed

  Shared<models::AwardDefine> AwardDefine() const;

  // By month, then by day, both from 0.
  static const List<List<Shared<SignedinAward>>>& Table();
  // The award of that day of the date's month; empty when the month or the table has no such day.
  static Shared<SignedinAward> OfDay(DateTime date, int32_t day);
  // The first day of the date's month that an account made at `created` can sign in on, or make up: the day it was
  // made, in the month it was made; the 1st in the months after. The days before it went by without the account.
  static int32_t FirstDay(DateTime date, DateTime created);
};

// What signing in on enough days of a month gives.
struct AccSignedinAward {
  int32_t Days{};
  std::string Icon;
  List<std::string> Awards;

  static const List<Shared<AccSignedinAward>>& Table();
};

}  // namespace models
