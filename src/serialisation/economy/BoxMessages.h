/*
 * Plain records for four exchanges about a box: each request names the box by BoxId, and each
 * response repeats that id after an ErrorCode. Numbers and flags start at zero or false, so a
 * fresh record has defined contents.
 */
#pragma once

#include "common/records/Record.h"

namespace serialisation {

struct UnlockBoxReqMsg {
  int64_t BoxId{};
};
struct UnlockBoxRspMsg {
  int32_t ErrorCode{};
  int64_t BoxId{};
};

struct OpenBoxReqMsg {
  int64_t BoxId{};
  bool ByAd{};
};
struct OpenBoxRspMsg {
  int32_t ErrorCode{};
  int64_t BoxId{};
  String BoxAwardDefineName;
  List<String> FragmentDefineNames;
};

struct RemoveBoxReqMsg {
  int64_t BoxId{};
};
struct RemoveBoxRspMsg {
  int32_t ErrorCode{};
  int64_t BoxId{};
};

struct HalfBoxByAdReqMsg {
  int64_t BoxId{};
};
struct HalfBoxByAdRspMsg {
  int32_t ErrorCode{};
  int64_t BoxId{};
};

}  // namespace serialisation
