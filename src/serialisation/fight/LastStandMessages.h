/*
 * Plain records for the last stand mode: a player's attack mode and targets, the hunt switch and
 * the spawner's interval. A mode change has a request, a response and a separate notice that adds
 * the UserId.
 */
#pragma once

#include "models/fight/context/LastStandModeFightContext.h"

namespace serialisation {

struct LastStandChangeAttackModeReqMsg {
  LastStandAttackMode AttackMode{};
};
struct LastStandChangeAttackModeRspMsg {
  int32_t ErrorCode{};
  LastStandAttackMode AttackMode{};  // after an error, the one that stays in force
};
struct NotifyLastStandAttackModeChangedMsg {
  int32_t UserId{};
  LastStandAttackMode AttackMode{};
};
struct NotifyEnableHuntMsg {
  bool Enable{};
};

struct NotifyLastStandAttackTargetsChangedMsg {
  int32_t UserId{};
  List<int32_t> AttackTargetUnions;
};
struct NotifyLastStandLaunchAttackMsg {
  int32_t UserId{};
  List<int32_t> AttackTargetUnions;
};
// Gives both intervals, so a receiver can work out the change without having kept the earlier one.
struct NotifyLastStandSpawnerIntervalChangedMsg {
  int64_t OldInterval{};
  int64_t NewInterval{};
  DateTime SpawnTime;
};

}  // namespace serialisation
