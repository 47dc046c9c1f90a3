/*
 * Defines three award claims and their answers. An answer has an error code plus the same key
 * field as its claim, Day, Index or DefineName, so the two can be matched.
 */
#pragma once

#include "common/records/Record.h"

namespace serialisation {

struct TakeSignedinAwardReqMsg {
  int32_t Day{};  // of the month
};
struct TakeSignedinAwardRspMsg {
  int32_t ErrorCode{};
  int32_t Day{};
};

struct TakeAccSignedinAwardReqMsg {
  int32_t Index{};
};
struct TakeAccSignedinAwardRspMsg {
  int32_t ErrorCode{};
  int32_t Index{};
};

struct TakeChapterCoverAwardReqMsg {
  String DefineName;
};
struct TakeChapterCoverAwardRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

}  // namespace serialisation
