/*
 * Pairs an achievement's definition with a player's observed record of it. The record moves
 * through State, from which IsObtained is derived, and it holds the finish both as a DateTime and
 * as a timestamp.
 */
#pragma once

#include "models/general/DefinedRecord.h"

namespace models {

enum class AchievementType : int32_t { Parent, Child };

// A finished achievement has reached its goal; its award is yet to be taken.
enum class AchievementState : int32_t { Unfinished, Finished, Taken };

// A lasting honour.
struct AchievementDefine : Define {
  std::string ObtainingDescription;
  int32_t Order{};
  std::string Icon;
  std::string MedalIcon;
  AchievementType Type{};
  int32_t MaxProgress{};
  std::string ParentAchievement;
  List<std::string> Awards;
  std::string PVEChapterName;
  int32_t RankPlace{};
  std::string LineGridFile;
  int32_t Duration{};
};

class AchievementRecord : public DefinedRecord<AchievementDefine> {
 public:
  OBSERVED(AchievementState, State);
  OBSERVED(int32_t, Progress);
  // Its default is the current time, whereas FinishedTime is given none.
  OBSERVED(DateTime, ProgressTime, DateTime::Now());
  OBSERVED(DateTime, FinishedTime);
  OBSERVED(int64_t, FinishedTimestamp);

  // Taken counts too, so collecting the award does not make the achievement unobtained.
  bool IsObtained() const { return State() == AchievementState::Finished || State() == AchievementState::Taken; }

  static void Describe(Rules<AchievementRecord>& rules);
};

}  // namespace models
