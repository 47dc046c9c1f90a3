/*
 * Defines the score, division, pass and star ranking queries. They share a layout but no common
 * base: each has its own selector type and row type, so code written for one does not accept
 * another unless it is a template. ChangeTag is a 64-bit value on both sides of the exchange.
 */
#pragma once

#include "models/progression/Ranks.h"

namespace serialisation {

struct GetScoreRanksReqMsg {
  ScoreRankType Type{};
  int64_t ChangeTag{};
};
struct GetScoreRanksRspMsg {
  int32_t ErrorCode{};
  ScoreRankType Type{};
  List<Shared<ScoreRank>> Ranks;
  // Kept apart from Ranks, so the answer has a place for this entry even when the list does not
  // contain it.
  Shared<ScoreRank> MyRank;
  int64_t ChangeTag{};
};

struct GetDivisionRanksReqMsg {
  DivisionRankType Type{};
  int64_t ChangeTag{};
};
struct GetDivisionRanksRspMsg {
  int32_t ErrorCode{};
  DivisionRankType Type{};
  List<Shared<DivisionRank>> Ranks;
  Shared<DivisionRank> MyRank;
  int64_t ChangeTag{};
};

struct GetPassRanksReqMsg {
  PassRankType Type{};
  int64_t ChangeTag{};
};
struct GetPassRanksRspMsg {
  int32_t ErrorCode{};
  PassRankType Type{};
  List<Shared<PassRank>> Ranks;
  Shared<PassRank> MyRank;
  int64_t ChangeTag{};
};

struct GetStarRanksReqMsg {
  StarRankType Type{};
  int64_t ChangeTag{};
};
struct GetStarRanksRspMsg {
  int32_t ErrorCode{};
  StarRankType Type{};
  List<Shared<StarRank>> Ranks;
  Shared<StarRank> MyRank;
  int64_t ChangeTag{};
};

}  // namespace serialisation
