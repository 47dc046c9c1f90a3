/*
 * Numbers the messages for firing skills, grouped by kind of target, with members in declared
 * order.
 */
#include "serialisation/fight/SkillMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1021, FireSkillReqMsg, SkillEntityId);
MESSAGE(1023, NotifyFireSkillMsg, SkillEntityId, Cells);

MESSAGE(1114, FireSkillToCellReqMsg, SkillEntityId, CellId);
MESSAGE(1115, NotifyFireSkillToCellMsg, SkillEntityId, CellId, Cells);

MESSAGE(1220, FireSkillToCellsReqMsg, SkillEntityId, CellsId);
MESSAGE(1222, NotifyFireSkillToCellsMsg, SkillEntityId, Cells);

MESSAGE(1218, FireSkillToPlayerReqMsg, SkillEntityId, TargetUserId);
MESSAGE(1219, NotifyFireSkillToPlayerMsg, SkillEntityId, TargetUserId, Cells);

// Its number lies between 1021 and 1023, the first request and its notice, so numbers here do not
// simply run in pairs.
MESSAGE(1022, FireSkillRspMsg, ErrorCode, SkillEntityId, TargetPlayerId);

}  // namespace serialisation
