#pragma once

#include "models/fight/results/Honors.h"
#include "models/fight/results/ResultViews.h"
#include "models/fight/results/ScoreLevel.h"

namespace models {

struct LastStandSimpleFightResult : IPlayerFightResult {
  int32_t UserId{};
  int32_t Union{};

  int32_t GetUserId() const override { return UserId; }
};

// The settlement of a last stand for one player, with a short line for everyone.
struct LastStandModeFightResult : IRankModeFightResult, IForechPlayerFightResult {
  int64_t FightId{};
  int32_t UserId{};
  int32_t RankScore{};
  int32_t EraseScore{};
  int32_t FightScore{};
  int32_t SurviveScore{};
  int32_t MaxCombo{};
  int32_t EraseCellCount{};
  List<int32_t> DefeatedUnionsId;
  String DroppedBoxDefineName;
  ScoreLevel ScoreOverall{};
  List<ScoreLevelSubject> LastStandScoreLevels;
  List<LastStandHonorSubject> LastStandHonorLevels;
  List<Shared<LastStandSimpleFightResult>> SimpleFightResults;
  TimeSpan SpentTime;  // how long the player lasted
  int32_t DroppedPoint{};
  Dictionary<int32_t, Shared<models::PlayerInfo>> PlayerInfos;  // by user id
  Dictionary<int32_t, int32_t> AttackerCellsCount;              // the cells that each attacker sent, by user id

  // Skips the lines that have no profile.
  void Foreach(Visitor visit) const override;
};

}  // namespace models
