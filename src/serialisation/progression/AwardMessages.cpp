/*
 * Gives numbers to three award request and response pairs and lists their fields. A response's
 * number is its request's plus one, as in 1359 and 1360.
 */
#include "serialisation/progression/AwardMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1192, TakeSignedinAwardReqMsg, Day);
MESSAGE(1193, TakeSignedinAwardRspMsg, ErrorCode, Day);
MESSAGE(1359, TakeAccSignedinAwardReqMsg, Index);
MESSAGE(1360, TakeAccSignedinAwardRspMsg, ErrorCode, Index);
MESSAGE(1337, TakeChapterCoverAwardReqMsg, DefineName);
MESSAGE(1338, TakeChapterCoverAwardRspMsg, ErrorCode, DefineName);

}  // namespace serialisation
