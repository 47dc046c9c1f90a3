/*
 * Defines a hint removal, which names a type and not a single hint.
 */
#pragma once

#include "models/player/Hint.h"

namespace serialisation {

struct RemoveHintReqMsg {
  HintType Type{};
};
struct RemoveHintRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
