/*
 * Plain records sent around the end of a fight. A settlement notice holds a shared result whose
 * type depends on the mode, and the props exchange passes a name that the response repeats.
 */
#pragma once

#include "models/fight/results/LastStandModeFightResult.h"
#include "models/fight/results/PVEModeFightResult.h"
#include "models/fight/results/TraditionalPvpFightResult.h"

namespace serialisation {

// This notice and the next three share one result type, so the message itself is what tells their
// modes apart.
struct NotifyFunModeSettleMsg {
  Shared<TraditionalPvpFightResult> FightResult;
};
struct NotifyCompetitionModeSettleMsg {
  Shared<TraditionalPvpFightResult> FightResult;
};
struct NotifyRoomModeSettleMsg {
  Shared<TraditionalPvpFightResult> FightResult;
};
struct NotifyFastSpeedModeSettleMsg {
  Shared<TraditionalPvpFightResult> FightResult;
};
struct NotifyPVEModeSettleMsg {
  Shared<PVEModeFightResult> FightResult;
};
struct NotifyLastStandSettleMsg {
  Shared<LastStandModeFightResult> FightResult;
};
struct NotifyFightAwardCompletedMsg {
  String MapName;
};

struct UseFightSettlePropsReqMsg {
  String Name;  // one of `FightResultPropsNameConsts`
};
struct UseFightSettlePropsRspMsg {
  int32_t ErrorCode{};
  String Name;
};

}  // namespace serialisation
