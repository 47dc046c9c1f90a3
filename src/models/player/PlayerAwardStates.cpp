/*
 * Reads and writes award flags, each kept as one bit in a 32-bit word of the player's standing.
 * The getters test a bit, and the setters share one helper that writes the whole word back. Season
 * awards are spread over several words, which reader and writer pick from the same table.
 */
#include "common/bytes/BitHelper.h"
#include "models/account/PlayerStanding.h"

namespace models {

namespace {

// The order matters: entry n serves awards 32n to 32n + 31, so swapping two entries would misread
// flags already stored.
constexpr Observed<int32_t> PlayerStanding::*SeasonWords[] = {
    &PlayerStanding::DivisionSeasonPointAwardStates, &PlayerStanding::DivisionSeasonPointAwardStates1,
    &PlayerStanding::DivisionSeasonPointAwardStates2, &PlayerStanding::DivisionSeasonPointAwardStates3};
constexpr int32_t SeasonAwardCount = 32 * std::size(SeasonWords);

// Day 1 is bit 0 and day 31 is bit 30. Day 0 or 32 reads as false, and a write to it is ignored.
bool IsSignInDay(int32_t day) { return day >= 1 && day <= 31; }

void SetFlag(Observed<int32_t>& word, int32_t index, bool state) { word.Set(BitHelper::SetBit(word(), index, state)); }

}  // namespace

bool PlayerStanding::GetSignedinAwardState(int32_t day) const {
  return IsSignInDay(day) && BitHelper::GetBit(SignedinAwardStates(), day - 1);
}

void PlayerStanding::SetSignedinAwardState(int32_t day, bool state) {
  if (IsSignInDay(day)) SetFlag(SignedinAwardStates, day - 1, state);
}

bool PlayerStanding::GetAccSignedinAwardState(int32_t index) const {
  return BitHelper::GetBit(AccSignedinAwardStates(), index);
}

void PlayerStanding::SetAccSignedinAwardState(int32_t index, bool state) {
  SetFlag(AccSignedinAwardStates, index, state);
}

bool PlayerStanding::GetDailyMissionPointAwardState(int32_t index) const {
  return BitHelper::GetBit(DailyMissionPointAwardStates(), index);
}

void PlayerStanding::SetDailyMissionPointAwardState(int32_t index, bool state) {
  SetFlag(DailyMissionPointAwardStates, index, state);
}

bool PlayerStanding::GetWeeklyMissionPointAwardState(int32_t index) const {
  return BitHelper::GetBit(WeeklyMissionPointAwardStates(), index);
}

void PlayerStanding::SetWeeklyMissionPointAwardState(int32_t index, bool state) {
  SetFlag(WeeklyMissionPointAwardStates, index, state);
}

bool PlayerStanding::GetDivisionSeasonPointAwardState(int32_t index) const {
  // A negative index counts as 0. Index 70 picks word 70 / 32 = 2, and 128 or more reads as false.
  index = std::max(index, 0);
  return index < SeasonAwardCount && BitHelper::GetBit((this->*SeasonWords[index / 32])(), index);
}

void PlayerStanding::SetDivisionSeasonPointAwardState(int32_t index, bool state) {
  index = std::max(index, 0);
  if (index < SeasonAwardCount) SetFlag(this->*SeasonWords[index / 32], index, state);
}

}  // namespace models
