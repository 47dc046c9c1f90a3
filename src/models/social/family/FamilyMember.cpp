/*
 * Lists what is recorded of family members and join requests, sets the rules for their changes,
 * and fills both from a player's data. A `Player` is first turned into a `PlayerInfo`, so both
 * sources end in the same copy.
 */
#include "models/social/family/FamilyMember.h"

#include "common/records/Describe.h"
#include "models/account/PlayerInfo.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(FamilyIdentity, Member, Mother, Father, Son, Daughter, Brother, Sister, LittleBrother, YoungerSister,
           GrandFather, GrandMother, Uncle, Aunt, Owner);
RECORD(FamilyMember, SyncId, FamilyId, UserId, Identity, NickName, HeadIcon, HeadFrame, Sex, Fashion, DaysAgoLogin,
       IsOnline, VipExpiredTimestamp, VipGrowth, Computed(IsValidVip), Computed(VipLevel), Local, VipExpiredNotified,
       LoginTime, VipExpiredTime);
RECORD(FamilyJoinRequest, SyncId, FamilyId, UserId, NickName, HeadIcon, HeadFrame, Sex, Timestamp, VipExpiredTimestamp,
       VipGrowth, Computed(IsValidVip), Computed(VipLevel), Local, Time, VipExpiredTime);

namespace {

// The rules of what both records have.
template <class Record>
void DescribePlayer(Rules<Record>& rules) {
  // `Record` is the concrete class, so the rules are attached to it and not to the shared base
  // `FamilyPlayer`.
  rules.For(&Record::UserId).Announces({"DbHashCode"});
  TimestampTwin<&Record::VipExpiredTime, &Record::VipExpiredTimestamp>(rules);
  rules.For(&Record::VipExpiredTimestamp).Announces({"IsValidVip"});
  rules.For(&Record::VipGrowth).Announces({"VipLevel"});
}

}  // namespace

void FamilyMember::Describe(Rules<FamilyMember>& rules) {
  DescribePlayer(rules);
  // `LoginTime` stays local while `DaysAgoLogin` travels, so the days are worked out here whenever
  // the login time is set. They are a snapshot and do not grow while the login time stays the
  // same.
  rules.For(&FamilyMember::LoginTime).After([](FamilyMember& member) {
    member.DaysAgoLogin.Set(Expiry::DaysSince(member.LoginTime()));
  });
}

void FamilyJoinRequest::Describe(Rules<FamilyJoinRequest>& rules) {
  DescribePlayer(rules);
  TimestampTwin<&FamilyJoinRequest::Time, &FamilyJoinRequest::Timestamp>(rules);
}

void FamilyPlayer::CopyLooks(const PlayerInfo& info) {
  NickName.Set(info.NickName);
  HeadIcon.Set(info.HeadIcon);
  HeadFrame.Set(info.HeadFrame);
  Sex.Set(info.Sex);
}

// The timestamp is set after the time, so it ends with the value from `info` even if its twin has
// already derived one.
void FamilyPlayer::CopyVip(const PlayerInfo& info) {
  VipExpiredTime.Set(info.VipExpiredTime);
  VipExpiredTimestamp.Set(info.VipExpiredTimestamp);
  VipGrowth.Set(info.VipGrowth);
}

// Leaves `FamilyId`, `UserId`, `Identity` and `VipExpiredNotified` as they were, as `info` is not
// asked for them.
void FamilyMember::CopyFrom(const PlayerInfo& info) {
  CopyLooks(info);
  Fashion.Set(info.Fashion);
  LoginTime.Set(info.LoginTime);
  IsOnline.Set(info.IsOnline);
  CopyVip(info);
}

// Passes the present `IsOnline` through the temporary info, so the copy below writes back the
// value that is already there.
void FamilyMember::CopyFrom(const Player& player) {
  const Shared<PlayerInfo> info = PlayerInfo::CreatePlayerInfoFromPlayer(player);
  info->IsOnline = IsOnline();  // the player's own record does not know it
  CopyFrom(*info);
}

// Does not touch `FamilyId`, `UserId` or `Timestamp`, which have to be set separately.
void FamilyJoinRequest::CopyFrom(const PlayerInfo& info) {
  CopyLooks(info);
  CopyVip(info);
}

void FamilyJoinRequest::CopyFrom(const Player& player) { CopyFrom(*PlayerInfo::CreatePlayerInfoFromPlayer(player)); }

}  // namespace models
