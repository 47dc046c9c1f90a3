/*
 * Assigns ids to the messages for registration, sign-in, tokens, SMS codes, guest status and
 * platform function calls.
 */
#include "serialisation/account/SignInMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1000, RegistReqMsg, PlatformId, Account, Password, AuthCode, Device, SharerId);
MESSAGE(1001, RegistRspMsg, ErrorCode);
// `RawRequst` is spelled as the struct declares it; the two must change together.
MESSAGE(1002, LoginReqMsg, PlatformId, AccountType, Account, Password, IsThirdGuest, ChannelId, RawRequst, Device,
        EnabledAntiAddiction, SharerId, OperatingSystem);
MESSAGE(1003, LoginRspMsg, ErrorCode, ServerTimestamp, ServerBaseUtcOffset, IsGuest, Token, RawResult, IsRealName, Age,
        AntiAddictionRemainingTime, UserId, IsThirdRegist);
// It has no members, so the request says nothing beyond its id.
MESSAGE(1033, UpdateTokenReqMsg);
MESSAGE(1034, UpdateTokenRspMsg, ErrorCode, Token);
MESSAGE(1153, SendSmsAuthCodeReqMsg, NationCode, Mobile);
// The one response here whose id does not directly follow its request's: 1153 is answered by 1155.
MESSAGE(1155, SendSmsAuthCodeRspMsg, ErrorCode, ValidityTime);
MESSAGE(1377, SetIsThirdGuestReqMsg, IsThirdGuest);
MESSAGE(1378, SetIsThirdGuestRspMsg, ErrorCode);
MESSAGE(1404, CallFunctionReqMsg, PlatformId, ChannelId, FunctionId, RawRequest);
MESSAGE(1405, CallFunctionRspMsg, ErrorCode, FunctionId, RawResult);

}  // namespace serialisation
