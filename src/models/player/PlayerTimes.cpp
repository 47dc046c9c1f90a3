/*
 * Turns the player's stored timestamps into cooldowns, VIP validity and day counts, measured
 * against the server's clock. Expiry questions go to Expiry, while day counts use the helpers
 * here. Account age runs by calendar day, and time since the guide runs in 24-hour spans from the
 * moment it was finished.
 */
#include "common/timers/ServerTimestamp.h"
#include "models/general/Expiry.h"
#include "models/player/Player.h"

namespace models {

namespace {

constexpr int64_t SecondsPerDay = 24 * 60 * 60;

// Days are cut at multiples of 86400: 200000 becomes 172800.
int64_t StartOfDay(int64_t timestamp) { return timestamp - timestamp % SecondsPerDay; }

// The first day is 1, not 0: 86399 seconds after the start is still day 1, and 86400 is day 2.
int64_t DayNumber(int64_t start) { return (ServerTimestamp::Instance().Now() - start) / SecondsPerDay + 1; }

int64_t SecondsToNextDay(int64_t start) {
  // Exactly on a boundary this gives a full 86400, not 0. After 90000 seconds, 3600 of the second
  // day are gone and 82800 remain.
  return SecondsPerDay - (ServerTimestamp::Instance().Now() - start) % SecondsPerDay;
}

}  // namespace

bool Player::InChaseFreeDrawCd() const { return Expiry::IsAhead(ChaseFreeDrawCdExpiredTimestamp()); }

bool Player::InContestRegisterCd() const { return Expiry::IsAhead(ContestRegisterCdExpiredTimestamp()); }

int64_t Player::ChaseFreeDrawCdRemainingTime() const { return Expiry::SecondsUntil(ChaseFreeDrawCdExpiredTimestamp()); }

int64_t Player::ContestRegisterCdRemainingTime() const {
  return Expiry::SecondsUntil(ContestRegisterCdExpiredTimestamp());
}

int64_t Player::JoinFamilyCdRemainingTime() const { return Expiry::SecondsUntil(JoinFamilyCdExpiredTimestamp()); }

int64_t PlayerStanding::RestorePowerRemainingTime() const {
  return Expiry::SecondsUntil(RestorePowerExpiredTimestamp());
}

bool PlayerStanding::IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp()); }

TimeSpan PlayerStanding::TimeBeforeVipExpiration() const { return Expiry::TimeUntil(VipExpiredTimestamp()); }

TimeSpan PlayerStanding::TimeAfterVipExpiration() const { return Expiry::TimeSince(VipExpiredTimestamp()); }

int32_t PlayerStanding::CreateForDay() const {
  // An account created an hour before the day boundary is on day 2 an hour later. A timestamp
  // below 1 counts as not set and gives 0.
  return CreateTimestamp() < 1 ? 0 : static_cast<int32_t>(DayNumber(StartOfDay(CreateTimestamp())));
}

int64_t PlayerStanding::CreateForDayRemainingTime() const {
  return CreateTimestamp() < 1 ? 0 : SecondsToNextDay(StartOfDay(CreateTimestamp()));
}

int32_t PlayerStanding::FinishGuideForDay() const {
  // No rounding to the day's start here, so day 2 begins a full 24 hours after the guide was
  // finished.
  return FinishGuideTimestamp() < 1 ? 0 : static_cast<int32_t>(DayNumber(FinishGuideTimestamp()));
}

int64_t PlayerStanding::FinishGuideForDayRemainingTime() const {
  return FinishGuideTimestamp() < 1 ? 0 : SecondsToNextDay(FinishGuideTimestamp());
}

}  // namespace models
