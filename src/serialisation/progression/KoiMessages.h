/*
 * Defines the fetch of koi draw records, which takes no arguments, and an award notice that has no
 * request.
 */
#pragma once

#include "models/social/Koi.h"

namespace serialisation {

struct GetKoiDrawRecordReqMsg {};
struct GetKoiDrawRecordRspMsg {
  int32_t ErrorCode{};
  List<Shared<KoiDrawRecord>> Records;
};

struct NotifyKoiDrawAwardMsg {
  int32_t Id{};
  int32_t Amount{};
};

}  // namespace serialisation
