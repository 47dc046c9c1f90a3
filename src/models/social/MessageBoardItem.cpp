/*
 * Lists the members of board messages and limits, and turns a writing time into the timestamp that
 * a message stores.
 */
#include "models/social/MessageBoardItem.h"

#include "common/records/Describe.h"
#include "models/general/Expiry.h"

namespace models {

RECORD(MessageBoardItem, Id, UserId, NickName, HeadIcon, HeadFrame, Sex, Content, Timestamp, LikeCount, HasLiked,
       IsTop);
RECORD(MessageBoardLimit, SyncId, UserId, TargetId, SentTimes, LikeCount);

void MessageBoardItem::SetTime(DateTime time) { Timestamp = Expiry::TimestampOf(time); }

void MessageBoardLimit::Describe(Rules<MessageBoardLimit>& rules) {
  // The hash code is announced whenever the user id changes.
  rules.For(&MessageBoardLimit::UserId).Announces({"DbHashCode"});
}

}  // namespace models
