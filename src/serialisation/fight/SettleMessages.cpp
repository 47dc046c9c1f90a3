/*
 * Numbers the settlement notices, one for each mode, then the notice about awards and the exchange
 * for using props at settlement. The settlement notices list FightResult as their only member.
 */
#include "serialisation/fight/SettleMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1025, NotifyFunModeSettleMsg, FightResult);
MESSAGE(1026, NotifyCompetitionModeSettleMsg, FightResult);
MESSAGE(1027, NotifyRoomModeSettleMsg, FightResult);
MESSAGE(1028, NotifyFastSpeedModeSettleMsg, FightResult);
MESSAGE(1202, NotifyPVEModeSettleMsg, FightResult);
MESSAGE(1366, NotifyLastStandSettleMsg, FightResult);
MESSAGE(1191, NotifyFightAwardCompletedMsg, MapName);

MESSAGE(1417, UseFightSettlePropsReqMsg, Name);
MESSAGE(1418, UseFightSettlePropsRspMsg, ErrorCode, Name);

}  // namespace serialisation
