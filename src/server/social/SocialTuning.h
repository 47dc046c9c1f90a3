#pragma once

#include "common/records/Record.h"

namespace server {

// The numbers of friends, rooms and contests. Times are in milliseconds.
struct SocialTuning {
  static const SocialTuning& Get();

  int32_t RobotAnswerDelay{};    // to a friend request, a gift or an invitation
  int32_t SeatHoldTime{};        // how long a room waits for a member who has lost their connection
  int32_t ListLength{};          // of recommendations and search results
  int32_t FriendRequestsKept{};  // that a person keeps of others' requests to him; the oldest make room

  int32_t ContestOpenPlaces{};    // robots have taken all the others when a contest opens
  int32_t ContestJoinInterval{};  // between the robots who take these, once a person waits
  int32_t ContestHintDuration{};
  int32_t ContestResultPause{};  // from a fight's settlement to the round's verdict
  List<int32_t> ContestPoints;   // by place in a fight; the last is also for any below it

  List<std::string> RobotFamilies;    // the names of the families that robots own, made on the first run
  int32_t BoardLength{};              // notes kept on one board; the oldest strangers' make room first
  int32_t BoardNoteLength{};          // in letters
  int32_t BoardLikersKept{};          // on one note, the count aside; the oldest make room
  List<std::string> RobotBoardNotes;  // what robots write on a new player's board

  // Of the requests that push to other players, a sender has this many in a window that opens with the first of them,
  // and this many towards any one player; a player is pushed this many notices from those who are not his friends,
  // all together, and the rest wait for him to look (`PushBudgets`).
  int32_t PushesPerSender{};
  int32_t PushesPerPair{};
  int32_t PushesPerTarget{};
  int32_t PushWindow{};
};

}  // namespace server
