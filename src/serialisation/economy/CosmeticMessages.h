/*
 * Plain records for choosing and confirming cosmetics, in pairs of request and response. Items are
 * named by strings, and each response leads with an ErrorCode that starts at zero. A response
 * repeats the names of its request, unless it consists of the ErrorCode alone.
 */
#pragma once

#include "common/records/Record.h"

namespace serialisation {

struct UseDisguiseReqMsg {
  String DefineName;
};
struct UseDisguiseRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct ModifyRoleFashionReqMsg {
  String RoleDefineName;
  String FashionDefineName;
};
struct ModifyRoleFashionRspMsg {
  int32_t ErrorCode{};
  String RoleDefineName;
  String FashionDefineName;
};

// Has no choice to convey, so its arrival is the whole request.
struct TakeDefaultRoleReqMsg {};
struct TakeDefaultRoleRspMsg {
  int32_t ErrorCode{};
};

struct UseHeadFrameReqMsg {
  String DefineName;
};
struct UseHeadFrameRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct UseHeadDisguiseReqMsg {
  String DefineName;
};
struct UseHeadDisguiseRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct ConfirmUnlockHeadFrameReqMsg {
  String DefineName;
};
struct ConfirmUnlockHeadFrameRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct ConfirmUnlockHeadDisguiseReqMsg {
  String DefineName;
};
struct ConfirmUnlockHeadDisguiseRspMsg {
  int32_t ErrorCode{};
  String DefineName;
};

struct UseBuiltinHeadIconReqMsg {
  String DefineName;
};
// Without a DefineName here, a receiver that needs the icon has to remember which one it asked
// for.
struct UseBuiltinHeadIconRspMsg {
  int32_t ErrorCode{};
};

}  // namespace serialisation
