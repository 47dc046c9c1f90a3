/*
 * Defines matchmaking for a room or a single player, and the notices that follow its course. The
 * start and round changed notices carry the round, while stop, success and failure are told by the
 * message type alone.
 */
#pragma once

#include "models/play/FightMatchRound.h"

namespace serialisation {

// For the sender's room.
struct StartFightMatchReqMsg {};
struct StartFightMatchRspMsg {
  int32_t ErrorCode{};
};

// For the sender alone.
struct StartFightQuickMatchReqMsg {
  String MapName;
};
struct StartFightQuickMatchRspMsg {
  int32_t ErrorCode{};
};

// Has no fields, so it cannot say which of the two kinds of start it ends.
struct StopFightMatchReqMsg {};
struct StopFightMatchRspMsg {
  int32_t ErrorCode{};
};

struct NotifyStartFightMatchMsg {
  Shared<FightMatchRound> Round;
};
struct NotifyFightMatchRoundChangedMsg {
  Shared<FightMatchRound> Round;
};
struct NotifyStopFightMatchMsg {};
struct NotifyFightMatchSuccessMsg {};
struct NotifyFightMatchFailMsg {};

}  // namespace serialisation
