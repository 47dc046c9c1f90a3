/*
 * Lists the members of a family and of its log lines, and sets the rules for their changes. Each
 * local time is paired with a timestamp, and only the timestamp travels.
 */
#include "models/social/family/Family.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

RECORD(FamilyLog, SyncId, FamilyId, LogId, Content, Timestamp, Local, Time);
RECORD(Family, SyncId, FamilyId, OwnerId, Name, MemberCount, Vitality, CreateTimestamp, VipExpiredTimestamp,
       FamilyMembers, FamilyJoinRequests, FamilyLogs, VipExpiredNotified, VipDailyUpGrowth, Computed(IsValidVip),
       Computed(TimeBeforeVipExpiration), Computed(TimeAfterVipExpiration), Local, CreateTime, VipExpiredTime);

void FamilyLog::Describe(Rules<FamilyLog>& rules) {
  rules.For(&FamilyLog::LogId).Announces({"DbHashCode"});
  TimestampTwin<&FamilyLog::Time, &FamilyLog::Timestamp>(rules);
}

void Family::Describe(Rules<Family>& rules) {
  rules.For(&Family::FamilyId).Announces({"DbHashCode"});
  TimestampTwin<&Family::CreateTime, &Family::CreateTimestamp>(rules);
  TimestampTwin<&Family::VipExpiredTime, &Family::VipExpiredTimestamp>(rules);
  // All three are worked out from this timestamp and store nothing themselves, so its change has
  // to be announced for them. They also shift as time passes, which this rule does not announce.
  rules.For(&Family::VipExpiredTimestamp)
      .Announces({"IsValidVip", "TimeBeforeVipExpiration", "TimeAfterVipExpiration"});
}

}  // namespace models
