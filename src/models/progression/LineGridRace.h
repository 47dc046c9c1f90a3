#pragma once

#include "models/progression/RankedPlayer.h"

namespace models {

struct LineGridFileDefine;

enum class LineGridRaceRankType : int32_t { ThisWeek, Top };
enum class SingleLineGridRaceRankType : int32_t { All, Friend };

// The best time in which anyone has cleared a board file, and who did it.
struct LineGridRace : RankedPlayer {
  String DefineName;
  int32_t Duration{};  // in milliseconds

  Shared<LineGridFileDefine> Define() const;

  template <class Profile>
  void CopyFrom(const Profile& profile) {
    CopyLooksFrom(profile);
  }
};

// A row in the ranking of one board file.
struct SingleLineGridRaceRank : RankRow {
  int32_t Duration{};  // in milliseconds; below 0 without a time
};

// The player's own best time on one board file.
class PersonalLineGridRace : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(int32_t, Duration);  // in milliseconds
};

}  // namespace models
