/*
 * Numbers creating, joining, leaving and searching families, and the system messages for their
 * chat. The number range is shared with the administration messages, which take 1307 to 1310 and
 * 1313 to 1314, and with family chat at 1319.
 */
#include "serialisation/social/FamilyMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1299, CreateFamilyReqMsg, Name);
MESSAGE(1300, CreateFamilyRspMsg, ErrorCode, Family);

MESSAGE(1301, JoinFamilyReqMsg, FamilyId);
MESSAGE(1302, JoinFamilyRspMsg, ErrorCode);
MESSAGE(1303, BatchJoinFamiliesReqMsg, FamilyIds);
// A single error code stands for the whole batch of ids.
MESSAGE(1304, BatchJoinFamiliesRspMsg, ErrorCode);
MESSAGE(1317, NotifyJoinFamilyMsg, Family);

MESSAGE(1305, LeaveFamilyReqMsg);
MESSAGE(1306, LeaveFamilyRspMsg, ErrorCode);

MESSAGE(1311, KickoutFamilyReqMsg, MemberId);
MESSAGE(1312, KickoutFamilyRspMsg, ErrorCode, MemberId);
MESSAGE(1318, NotifyKickedoutFamilyMsg);

// FamilyId is the paging mark: after a page that ended with family 42, the next request sends 42
// with the same Condition.
MESSAGE(1315, SearchFamiliesReqMsg, Condition, FamilyId);
MESSAGE(1316, SearchFamiliesRspMsg, ErrorCode, SearchResults);

MESSAGE(1330, SystemMessageJoinFamilyMsg, MemberId, NickName);
MESSAGE(1331, SystemMessageModifyFamilyIdentityMsg, MemberId, NickName, OldIdentity, NewIdentity);
MESSAGE(1332, SystemMessageLeaveFamilyMsg, MemberId, NickName);
MESSAGE(1333, SystemMessageOpenFamilyVipMsg, MemberId, NickName, Days);
MESSAGE(1334, SystemMessageFamilyVipExpiredMsg);

}  // namespace serialisation
