#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"

namespace models {

struct MessageBoardItem {
  int64_t Id{};      // higher is newer
  int32_t UserId{};  // the writer
  String NickName;
  String HeadIcon;
  String HeadFrame;
  models::Sex Sex{};
  String Content;
  int64_t Timestamp{};
  int32_t LikeCount{};
  bool HasLiked{};  // by the player who reads it
  bool IsTop{};

  // When it was written, as a time of day; it travels as its timestamp.
  void SetTime(DateTime time);
};

// What a player has done on one other player's board since the last reset.
class MessageBoardLimit : public SyncRecord {
 public:
  OBSERVED(int32_t, TargetId);
  OBSERVED(int32_t, SentTimes);
  OBSERVED(int32_t, LikeCount);

  static void Describe(Rules<MessageBoardLimit>& rules);
};

}  // namespace models
