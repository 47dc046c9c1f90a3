/*
 * Numbers the decisions on join requests, the changes of identity and name, and the invitations
 * with their answers.
 */
#include "serialisation/social/FamilyAdministrationMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1307, AcceptJoinFamilyRequestReqMsg, MemberId);
MESSAGE(1308, AcceptJoinFamilyRequestRspMsg, ErrorCode, MemberId);

MESSAGE(1309, RejectJoinFamilyRequestReqMsg, MemberId);
MESSAGE(1310, RejectJoinFamilyRequestRspMsg, ErrorCode, MemberId);

MESSAGE(1313, ModifyFamilyIdentityReqMsg, MemberId, Identity);
// Names the member but not the identity that was asked for, so the sender has to remember it.
MESSAGE(1314, ModifyFamilyIdentityRspMsg, ErrorCode, MemberId);

MESSAGE(1320, ModifyFamilyNameReqMsg, Name);
MESSAGE(1321, ModifyFamilyNameRspMsg, ErrorCode);

MESSAGE(1322, InviteJoinMyFamilyReqMsg, InvitedUserId);
MESSAGE(1323, InviteJoinMyFamilyRspMsg, ErrorCode);

MESSAGE(1324, AcceptJoinFamilyInviteReqMsg, FamilyId);
// Three above its request, where the other pairs here are consecutive, so a response number cannot
// be worked out by adding one.
MESSAGE(1327, AcceptJoinFamilyInviteRspMsg, ErrorCode, Family);

MESSAGE(1328, RejectJoinFamilyInviteReqMsg, FamilyId);
MESSAGE(1329, RejectJoinFamilyInviteRspMsg, ErrorCode);

}  // namespace serialisation
