/*
 * Numbers likes, complaints, recommended players and the world notification, which has no request.
 */
#include "serialisation/social/CommunityMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1349, LikeReqMsg, TargetId);
MESSAGE(1350, LikeRspMsg, ErrorCode, TargetId);
MESSAGE(1151, ComplainReqMsg, TargetId, Reason, Remark);
// The answer has the target and the reason again, but not the remark.
MESSAGE(1152, ComplainRspMsg, ErrorCode, TargetId, Reason);
MESSAGE(1181, GetRecommendPlayerInfosReqMsg);
MESSAGE(1182, GetRecommendPlayerInfosRspMsg, ErrorCode, PlayerInfos);
MESSAGE(1168, ReceiveWorldNotificationMsg, Type, Content, AddTimestamp);

}  // namespace serialisation
