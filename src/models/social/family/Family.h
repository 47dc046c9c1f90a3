/*
 * Holds a family's state as observed records: its own fields, and dictionaries of its members,
 * join requests and log lines. The membership has no stored flag; each call judges it afresh from
 * the expiry timestamp.
 */
#pragma once

#include "common/records/SyncDictionary.h"
#include "models/social/family/FamilyMember.h"

namespace models {

class FamilyLog : public SyncRecord {
 public:
  OBSERVED(int64_t, FamilyId);
  OBSERVED(int64_t, LogId);
  OBSERVED(String, Content);
  OBSERVED(int64_t, Timestamp);

  // These do not travel.
  OBSERVED(DateTime, Time);

  // Keeps the low 32 bits of the id, so different ids can share a code: 1 and 4294967297 both give
  // 1.
  int32_t DbHashCode() const override { return static_cast<int32_t>(LogId()); }

  static void Describe(Rules<FamilyLog>& rules);
};

// A guild of a few players.
class Family : public SyncRecord {
 public:
  OBSERVED(int64_t, FamilyId);
  OBSERVED(int32_t, OwnerId);
  OBSERVED(String, Name);
  OBSERVED(int32_t, MemberCount);
  OBSERVED(int32_t, Vitality);  // decides the level
  OBSERVED(int64_t, CreateTimestamp);
  OBSERVED(int64_t, VipExpiredTimestamp);
  OBSERVED(bool, VipExpiredNotified);
  OBSERVED(int32_t, VipDailyUpGrowth);

  // These do not travel.
  OBSERVED(DateTime, CreateTime);
  OBSERVED(DateTime, VipExpiredTime);

  IntKeySyncDictionary<FamilyMember> FamilyMembers;            // by user id
  IntKeySyncDictionary<FamilyJoinRequest> FamilyJoinRequests;  // by user id
  LongKeySyncDictionary<FamilyLog> FamilyLogs;

  // Narrowed in the same way as a log line's, so equal codes do not prove that two families are
  // the same.
  int32_t DbHashCode() const override { return static_cast<int32_t>(FamilyId()); }
  bool IsValidVip() const { return Expiry::IsAhead(VipExpiredTimestamp()); }
  TimeSpan TimeBeforeVipExpiration() const { return Expiry::TimeUntil(VipExpiredTimestamp()); }
  TimeSpan TimeAfterVipExpiration() const { return Expiry::TimeSince(VipExpiredTimestamp()); }

  static void Describe(Rules<Family>& rules);
};

}  // namespace models
