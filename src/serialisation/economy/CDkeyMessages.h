#pragma once

#include "common/records/Record.h"

namespace serialisation {

struct UseCDkeyReqMsg {
  String Code;
};
struct UseCDkeyRspMsg {
  int32_t ErrorCode{};
  List<String> DefineNames;  // of the awards granted
};

}  // namespace serialisation
