/*
 * Messages with which a client enters or leaves a named server, or creates its player.
 */
#pragma once

#include "common/core/Shared.h"
#include "models/social/family/Family.h"

namespace models {
// A declaration is enough for the shared pointers below; code that looks inside the player must
// include its full definition.
class Player;
}  // namespace models

namespace serialisation {

struct EnterGameReqMsg {
  String ServerName;
};

struct EnterGameRspMsg {
  int32_t ErrorCode{};
  Shared<models::Player> Player;  // absent while the account has none
  Shared<models::Family> Family;
};

struct LeaveGameReqMsg {
  String ServerName;
};

struct LeaveGameRspMsg {
  int32_t ErrorCode{};
};

struct CreatePlayerReqMsg {
  String NickName;
};

struct CreatePlayerRspMsg {
  int32_t ErrorCode{};
  Shared<models::Player> Player;
};

}  // namespace serialisation
