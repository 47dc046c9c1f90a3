/*
 * Defines the exchanges for taking an achievement award and for reading a user's records. The
 * award response has the same DefineName field as its request, and the records come in a
 * dictionary keyed by string.
 */
#pragma once

#include "models/progression/Achievement.h"

namespace serialisation {

struct TakeAchievementAwardReqMsg {
  String DefineName;
};
struct TakeAchievementAwardRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct GetAchievementRecordsReqMsg {
  int32_t UserId{};
};
struct GetAchievementRecordsRspMsg {
  int32_t ErrorCode{};
  Dictionary<std::string, Shared<AchievementRecord>> AchievementRecords;
};

}  // namespace serialisation
