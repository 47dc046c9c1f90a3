#pragma once

#include "models/account/PlayerInfo.h"
#include "models/social/Chat.h"
#include "models/social/ComplainReason.h"

// What passes between a player and the community at large.
namespace serialisation {

struct LikeReqMsg {
  int32_t TargetId{};
};
struct LikeRspMsg {
  int32_t ErrorCode{};
  int32_t TargetId{};
};

struct ComplainReqMsg {
  int32_t TargetId{};  // 0 for advice and bug reports
  ComplainReason Reason{};
  String Remark;
};
struct ComplainRspMsg {
  int32_t ErrorCode{};
  int32_t TargetId{};
  ComplainReason Reason{};
};

struct GetRecommendPlayerInfosReqMsg {};
struct GetRecommendPlayerInfosRspMsg {
  int32_t ErrorCode{};
  List<Shared<RecommendPlayerInfo>> PlayerInfos;
};

struct ReceiveWorldNotificationMsg {
  WorldNotificationType Type{};
  String Content;
  int64_t AddTimestamp{};
};

}  // namespace serialisation
