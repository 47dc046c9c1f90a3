#pragma once

#include "common/records/Record.h"
#include "models/general/AccountEnums.h"

namespace serialisation {

// A password never travels as it was typed: it is its MD5 in lower-case hexadecimal, or a guest's installation id.
struct RegistReqMsg {
  int32_t PlatformId{};
  String Account;
  String Password;
  String AuthCode;  // absent for a guest
  String Device;
  int32_t SharerId{};
};

struct RegistRspMsg {
  int32_t ErrorCode{};
};

struct LoginReqMsg {
  int32_t PlatformId{};
  models::AccountType AccountType{};
  String Account;
  String Password;
  bool IsThirdGuest{};
  String ChannelId;
  String RawRequst;  // the platform's proof of sign-in
  String Device;
  bool EnabledAntiAddiction{};
  int32_t SharerId{};
  ClientOperatingSystem OperatingSystem{};
};

struct LoginRspMsg {
  int32_t ErrorCode{};
  int64_t ServerTimestamp{};
  TimeSpan ServerBaseUtcOffset;
  bool IsGuest{};
  String Token;
  String RawResult;
  bool IsRealName{};
  int32_t Age{};
  int64_t AntiAddictionRemainingTime{};  // seconds of play left for a minor
  int32_t UserId{};
  bool IsThirdRegist{};  // this sign-in made the account
};

struct UpdateTokenReqMsg {};

struct UpdateTokenRspMsg {
  int32_t ErrorCode{};
  String Token;
};

struct SendSmsAuthCodeReqMsg {
  String NationCode;
  String Mobile;
};

struct SendSmsAuthCodeRspMsg {
  int32_t ErrorCode{};
  int32_t ValidityTime{};
};

struct SetIsThirdGuestReqMsg {
  bool IsThirdGuest{};
};

struct SetIsThirdGuestRspMsg {
  int32_t ErrorCode{};
};

// Has the server call the publishing platform's service; request and result are JSON.
struct CallFunctionReqMsg {
  int32_t PlatformId{};
  String ChannelId;
  int32_t FunctionId{};
  String RawRequest;
};

struct CallFunctionRspMsg {
  int32_t ErrorCode{};
  int32_t FunctionId{};
  String RawResult;
};

}  // namespace serialisation
