#include "models/social/MessageBoardItem.h"

#include "common/records/Describe.h"

namespace models {

RECORD(MessageBoardItem, Id, UserId, NickName, HeadIcon, HeadFrame, Sex, Content, Timestamp, LikeCount, HasLiked,
       IsTop);
RECORD(MessageBoardLimit, SyncId, UserId, TargetId, SentTimes, LikeCount);

void MessageBoardLimit::Describe(Rules<MessageBoardLimit>& rules) {
  rules.For(&MessageBoardLimit::UserId).Announces({"DbHashCode"});
}

}  // namespace models
