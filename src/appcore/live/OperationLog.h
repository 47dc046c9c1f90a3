#pragma once

#include "common/records/Record.h"

namespace appcore {

// An operation report as the live-operations service keeps it.
struct OperationLog {
  int64_t Id{};
  int32_t PlatformId{};
  String ChannelId;
  int32_t OS{};
  String Version;
  String Device;
  int32_t UserId{};
  String IpAddress;
  DateTime ClientTime;
  DateTime Time;
  int32_t Reason{};
  String Remark1, Remark2, Remark3, Remark4;
};

}  // namespace appcore
