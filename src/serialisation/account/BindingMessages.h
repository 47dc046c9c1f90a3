/*
 * Plain data carried by requests and responses that bind a mobile, an inviter, a real name or a
 * third-party account, or change a password. Each request is followed by its response, which
 * starts with an error code. Numbers and flags are value-initialised, so one that nobody sets is
 * zero or false, not indeterminate.
 */
#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"

namespace serialisation {

// For a guest account; any other rebinds.
struct BindMobileReqMsg {
  String NationCode;
  String Mobile;
  String Password;
  String AuthCode;
};

struct BindMobileRspMsg {
  int32_t ErrorCode{};
  String Account;
  bool IsGuest{};
  String Password;
};

struct RebindMobileReqMsg {
  String NationCode;
  String Mobile;
  String Password;
  String AuthCode;
};

// Unlike the response to a first binding, it brings back neither a guest flag nor a password.
struct RebindMobileRspMsg {
  int32_t ErrorCode{};
  String Account;
};

struct ModifyPasswordReqMsg {
  int32_t PlatformId{};
  String Account;
  String OldPassword;
  String NewPassword;
  String AuthCode;
};

struct ModifyPasswordRspMsg {
  int32_t ErrorCode{};
  String Password;
};

struct BindInviterReqMsg {
  int32_t InviterId{};
};

struct BindInviterRspMsg {
  int32_t ErrorCode{};
};

struct AuthenticateRealNameReqMsg {
  String Name;
  String IdCard;
  String RawRequest;
};

struct AuthenticateRealNameRspMsg {
  int32_t ErrorCode{};
  bool IsRealName{};
  int32_t Age{};
  int64_t AntiAddictionRemainingTime{};  // in seconds
  String Message;
};

struct BindThirdReqMsg {
  int32_t PlatformId{};
  models::AccountType AccountType{};
  String Account;
  String ChannelId;
  // Held as one opaque text; nothing in the record splits or checks it.
  String RawRequest;
};

struct BindThirdRspMsg {
  int32_t ErrorCode{};
  String Account;
  String Password;
  String RawResult;
};

// Binds a number to the player, not to the account, for an award.
struct BindPlayerMobileReqMsg {
  String NationCode;
  String Mobile;
  String AuthCode;
};

struct BindPlayerMobileRspMsg {
  int32_t ErrorCode{};
  List<String> Awards;
};

}  // namespace serialisation
