/*
 * Assigns ids to the messages that fetch a player's info and change single parts of a profile.
 * Each response follows its request by one, as 1037 is answered by 1038. The ids do not rise
 * through the list, since the pair 1065 and 1066 comes first.
 */
#include "serialisation/account/ProfileMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1065, GetPlayerInfoReqMsg, UserId);
MESSAGE(1066, GetPlayerInfoRspMsg, ErrorCode, PlayerInfo);
MESSAGE(1037, ModifyNickNameReqMsg, NickName);
MESSAGE(1038, ModifyNickNameRspMsg, ErrorCode);
MESSAGE(1039, ModifySexReqMsg, Sex);
MESSAGE(1040, ModifySexRspMsg, ErrorCode);
MESSAGE(1041, ModifyAgeReqMsg, Age);
MESSAGE(1042, ModifyAgeRspMsg, ErrorCode);
MESSAGE(1043, ModifySignatureReqMsg, Signature);
MESSAGE(1044, ModifySignatureRspMsg, ErrorCode);
MESSAGE(1110, ModifySettingsReqMsg, Settings);
MESSAGE(1111, ModifySettingsRspMsg, ErrorCode);
MESSAGE(1187, ModifyEnabledGeoLocationReqMsg, EnabledGeoLocation);
MESSAGE(1188, ModifyEnabledGeoLocationRspMsg, ErrorCode);

}  // namespace serialisation
