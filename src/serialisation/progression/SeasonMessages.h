/*
 * Defines the division season exchanges. A point award is claimed by Index, which is also in the
 * answer, whereas the close award has nothing to choose and answers with an error code alone.
 */
#pragma once

#include "models/progression/DivisionSeasonCourse.h"

namespace serialisation {

struct TakeDivisionSeasonPointAwardReqMsg {
  int32_t Index{};
};
struct TakeDivisionSeasonPointAwardRspMsg {
  int32_t ErrorCode{};
  int32_t Index{};
};

struct GetDivisionSeasonFightRecordsReqMsg {};
struct GetDivisionSeasonFightRecordsRspMsg {
  int32_t ErrorCode{};
  List<Shared<DivisionSeasonFightRecord>> Records;
};

struct TakeDivisionSeasonCloseAwardReqMsg {};
struct TakeDivisionSeasonCloseAwardRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
