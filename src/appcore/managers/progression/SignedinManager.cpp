/*
 * Answers calendar questions about the sign-in awards from the server's clock, and turns the day
 * or index in an answer into its award. No date is cached, so results change as the server's day
 * or month turns.
 */
#include "appcore/managers/progression/SignedinManager.h"

#include "common/timers/ServerTimestamp.h"

namespace appcore {

namespace {

DateTime Now() { return ServerTimestamp::Instance().NowDateTime(); }

}  // namespace

void SignedinManager::Start() {
  // A broken table shows at the start, not in the middle of a screen.
  SignedinAward::Table();
  AccSignedinAward::Table();
  Relay<TakeSignedinAwardRspMsg>(OnTakeAward, [this](const auto& answer) { return GetAward(answer.Day); });
  Relay<TakeAccSignedinAwardRspMsg>(OnTakeAccAward, [this](const auto& answer) { return GetAccAward(answer.Index); });
}

int32_t SignedinManager::Today() const { return Now().Day(); }

int32_t SignedinManager::Month() const { return Now().Month(); }

int32_t SignedinManager::MaxDays() const {
  // One reading gives a year and month of the same moment; the year matters for February, with 29
  // days in 2028 but 28 in 2027.
  const DateTime now = Now();
  return DateTime::DaysInMonth(now.Year(), now.Month());
}

int32_t SignedinManager::FirstDay(int64_t createTimestamp) const {
  return SignedinAward::FirstDay(Now(), ServerTimestamp::Instance().ConvertToDateTime(createTimestamp));
}

Shared<SignedinAward> SignedinManager::GetAward(int32_t day) const { return SignedinAward::OfDay(Now(), day); }

Shared<AccSignedinAward> SignedinManager::GetAccAward(int32_t index) const {
  const auto& steps = AccSignedinAward::Table();
  // The index may come from a server answer, so it is checked before the table is read.
  return steps.HasIndex(index) ? steps[index] : nullptr;
}

}  // namespace appcore
