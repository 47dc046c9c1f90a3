/*
 * Ties each account-binding struct to its numeric message id and names the members that belong to
 * its record. In each pair here the response takes the id after its request, as 1004 is answered
 * by 1005. The member names must match the struct's fields, and they stand in the order in which
 * the struct declares them.
 */
#include "serialisation/account/BindingMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1004, BindMobileReqMsg, NationCode, Mobile, Password, AuthCode);
MESSAGE(1005, BindMobileRspMsg, ErrorCode, Account, IsGuest, Password);
MESSAGE(1006, RebindMobileReqMsg, NationCode, Mobile, Password, AuthCode);
MESSAGE(1007, RebindMobileRspMsg, ErrorCode, Account);
MESSAGE(1008, ModifyPasswordReqMsg, PlatformId, Account, OldPassword, NewPassword, AuthCode);
MESSAGE(1009, ModifyPasswordRspMsg, ErrorCode, Password);
MESSAGE(1149, BindInviterReqMsg, InviterId);
MESSAGE(1150, BindInviterRspMsg, ErrorCode);
MESSAGE(1183, AuthenticateRealNameReqMsg, Name, IdCard, RawRequest);
MESSAGE(1184, AuthenticateRealNameRspMsg, ErrorCode, IsRealName, Age, AntiAddictionRemainingTime, Message);
MESSAGE(1424, BindThirdReqMsg, PlatformId, AccountType, Account, ChannelId, RawRequest);
MESSAGE(1425, BindThirdRspMsg, ErrorCode, Account, Password, RawResult);
MESSAGE(1426, BindPlayerMobileReqMsg, NationCode, Mobile, AuthCode);
MESSAGE(1427, BindPlayerMobileRspMsg, ErrorCode, Awards);

}  // namespace serialisation
