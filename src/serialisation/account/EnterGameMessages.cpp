/*
 * Assigns ids to the messages for entering and leaving the game and creating a player. The header
 * only declares `Player`, so its full definition is included here, where the members are
 * described.
 */
#include "serialisation/account/EnterGameMessages.h"

#include "common/records/Describe.h"
#include "models/player/Player.h"

namespace serialisation {

MESSAGE(1029, EnterGameReqMsg, ServerName);
MESSAGE(1030, EnterGameRspMsg, ErrorCode, Player, Family);
MESSAGE(1031, LeaveGameReqMsg, ServerName);
MESSAGE(1032, LeaveGameRspMsg, ErrorCode);
MESSAGE(1035, CreatePlayerReqMsg, NickName);
MESSAGE(1036, CreatePlayerRspMsg, ErrorCode, Player);

}  // namespace serialisation
