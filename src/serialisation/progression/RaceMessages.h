/*
 * Defines the queries for races and their rankings. The first two select by LineGridRaceRankType
 * and the third by SingleLineGridRaceRankType, so a value for one kind does not fit the other.
 */
#pragma once

#include "models/progression/LineGridRace.h"

namespace serialisation {

struct GetLineGridRaceReqMsg {
  LineGridRaceRankType Type{};
  String DefinName;
};
struct GetLineGridRaceRspMsg {
  int32_t ErrorCode{};
  // The type is in the answer but the requested name is not, so the answer does not repeat the
  // whole query.
  LineGridRaceRankType Type{};
  Shared<LineGridRace> Race;
};

struct GetLineGridRaceRanksReqMsg {
  LineGridRaceRankType Type{};
  int64_t ChangeTag{};
};
struct GetLineGridRaceRanksRspMsg {
  int32_t ErrorCode{};
  LineGridRaceRankType Type{};
  List<Shared<LineGridRace>> Ranks;
  int64_t ChangeTag{};
};

struct GetSingleLineGridRaceRanksReqMsg {
  SingleLineGridRaceRankType Type{};
  String DefineName;
};
struct GetSingleLineGridRaceRanksRspMsg {
  int32_t ErrorCode{};
  SingleLineGridRaceRankType Type{};
  String DefineName;
  List<Shared<SingleLineGridRaceRank>> Ranks;
  Shared<SingleLineGridRaceRank> MyRank;
};

}  // namespace serialisation
