/*
 * Requests that read a player's info or change one profile field, with their responses. Each
 * change has its own message and carries only the new value, with no user id, and its response
 * reports only an error code. Fetching info is the one request that names a user.
 */
#pragma once

#include "models/account/PlayerInfo.h"

namespace serialisation {

struct GetPlayerInfoReqMsg {
  int32_t UserId{};
};

struct GetPlayerInfoRspMsg {
  int32_t ErrorCode{};
  Shared<models::PlayerInfo> PlayerInfo;
};

struct ModifyNickNameReqMsg {
  String NickName;
};

struct ModifyNickNameRspMsg {
  int32_t ErrorCode{};
};

struct ModifySexReqMsg {
  models::Sex Sex{};
};

struct ModifySexRspMsg {
  int32_t ErrorCode{};
};

struct ModifyAgeReqMsg {
  int32_t Age{};
};

struct ModifyAgeRspMsg {
  int32_t ErrorCode{};
};

struct ModifySignatureReqMsg {
  String Signature;
};

struct ModifySignatureRspMsg {
  int32_t ErrorCode{};
};

struct ModifySettingsReqMsg {
  // All settings travel together as one text, not as separate members.
  String Settings;
};

struct ModifySettingsRspMsg {
  int32_t ErrorCode{};
};

struct ModifyEnabledGeoLocationReqMsg {
  bool EnabledGeoLocation{};
};

struct ModifyEnabledGeoLocationRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
