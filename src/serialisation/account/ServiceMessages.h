#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"

namespace serialisation {

struct PingReqMsg {
  int64_t Timestamp{};  // in milliseconds, by the device's clock
};

struct PingRspMsg {
  int64_t Timestamp{};  // the request's
};

struct ReportOperationMsg {
  OperationLogReason Reason{};
  String Remark;
};

struct ClientReportLogMsg {
  LogReportType Type{};
  Dictionary<std::string, Value> Properties;
};

struct GMNotifyMsg {
  String Category;
  String Content;
};

}  // namespace serialisation
