/*
 * Numbers the messages for using props and for upgrading, drawing, wearing and taking off props
 * cards, with members in declared order. Each response's number is one above its request's.
 */
#include "serialisation/economy/PropsMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1205, UsePropsReqMsg, Id, Count);
// The request gives the Id of a stack but the response a DefineName, so the two share no member to
// match them by.
MESSAGE(1206, UsePropsRspMsg, ErrorCode, DefineName);
MESSAGE(1208, UpLevelPropsCardReqMsg, DefineName);
MESSAGE(1209, UpLevelPropsCardRspMsg, ErrorCode, DefineName);
MESSAGE(1210, DrawPropsCardReqMsg, Type);
MESSAGE(1211, DrawPropsCardRspMsg, ErrorCode, DefineNames);
MESSAGE(1212, WearPropsCardReqMsg, DefineName, SuitIndex, SlotIndex);
MESSAGE(1213, WearPropsCardRspMsg, ErrorCode);
MESSAGE(1214, UnwearPropsCardReqMsg, DefineName, SuitIndex);
MESSAGE(1215, UnwearPropsCardRspMsg, ErrorCode);
MESSAGE(1216, SetCurrentPropsCardSuitIndexReqMsg, SuitIndex);
MESSAGE(1217, SetCurrentPropsCardSuitIndexRspMsg, ErrorCode);

}  // namespace serialisation
