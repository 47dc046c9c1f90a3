/*
 * Holds a player's figures for a season as observed fields of a synced record, beside a plain
 * struct for a single fight. The season's number ties the two together, as Index in one and
 * SeasonIndex in the other.
 */
#pragma once

#include "common/records/Record.h"

namespace models {

// The player's figures in one season.
class DivisionSeasonCourse : public SyncRecord {
 public:
  OBSERVED(int32_t, Index);
  OBSERVED(int32_t, Exp);
  OBSERVED(int32_t, FirstPlaceTimes);
  OBSERVED(int32_t, WinTimes);
  // No method here adds a fight, so the Max and Total fields hold just what is assigned to them.
  OBSERVED(int32_t, MaxComboCount);
  OBSERVED(int32_t, TotalErasedCellsCount);
  OBSERVED(int32_t, MaxKillCount);
  OBSERVED(int32_t, TotalKillCount);
  OBSERVED(int32_t, MaxDuration);
  OBSERVED(int32_t, TotalDuration);
  OBSERVED(bool, TakenCloseAward);
  OBSERVED(int32_t, TotalTimes);
  OBSERVED(int32_t, FastEraseSpeed);
  OBSERVED(int32_t, TotalUsePropsCount);
  OBSERVED(int32_t, TotalUseAttackPropsCount);
};

// One ranked fight in the season's history.
struct DivisionSeasonFightRecord {
  int64_t FightId{};
  int32_t UserId{};
  int32_t SeasonIndex{};
  int32_t Place{};
  int32_t KillCount{};
  int32_t MaxComboCount{};
  int32_t ErasedCellsCount{};
  int32_t Duration{};  // in seconds
  int32_t ExpDelta{};
  // Stays 0 until SetTime fills it.
  int64_t Timestamp{};

  void SetTime(DateTime time);
};

}  // namespace models
