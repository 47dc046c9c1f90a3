#include "models/social/family/FamilyMember.h"

#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"
#include "models/player/PlayerInfo.h"

namespace models {

ENUM_NAMES(FamilyIdentity, Member, Mother, Father, Son, Daughter, Brother, Sister, LittleBrother, YoungerSister,
           GrandFather, GrandMother, Uncle, Aunt, Owner);
RECORD(FamilyMember, SyncId, FamilyId, UserId, Identity, NickName, HeadIcon, HeadFrame, Sex, Fashion, DaysAgoLogin,
       IsOnline, VipExpiredTimestamp, VipGrowth, Computed(IsValidVip), Computed(VipLevel), Local, VipExpiredNotified,
       LoginTime, VipExpiredTime);
RECORD(FamilyJoinRequest, SyncId, FamilyId, UserId, NickName, HeadIcon, HeadFrame, Sex, Timestamp, VipExpiredTimestamp,
       VipGrowth, Computed(IsValidVip), Computed(VipLevel), Local, Time, VipExpiredTime);

void FamilyMember::Describe(Rules<FamilyMember>& rules) {
  rules.For(&FamilyMember::UserId).Announces({"DbHashCode"});
  rules.For(&FamilyMember::LoginTime).After([](FamilyMember& member) {
    member.DaysAgoLogin.Set(Expiry::DaysSince(member.LoginTime()));
  });
  TimestampTwin<&FamilyMember::VipExpiredTime, &FamilyMember::VipExpiredTimestamp>(rules);
  rules.For(&FamilyMember::VipExpiredTimestamp).Announces({"IsValidVip"});
  rules.For(&FamilyMember::VipGrowth).Announces({"VipLevel"});
}

void FamilyJoinRequest::Describe(Rules<FamilyJoinRequest>& rules) {
  rules.For(&FamilyJoinRequest::UserId).Announces({"DbHashCode"});
  TimestampTwin<&FamilyJoinRequest::Time, &FamilyJoinRequest::Timestamp>(rules);
  TimestampTwin<&FamilyJoinRequest::VipExpiredTime, &FamilyJoinRequest::VipExpiredTimestamp>(rules);
  rules.For(&FamilyJoinRequest::VipExpiredTimestamp).Announces({"IsValidVip"});
  rules.For(&FamilyJoinRequest::VipGrowth).Announces({"VipLevel"});
}

namespace {

template <class Record>
void CopyLooks(Record& record, const PlayerInfo& info) {
  record.NickName.Set(info.NickName);
  record.HeadIcon.Set(info.HeadIcon);
  record.HeadFrame.Set(info.HeadFrame);
  record.Sex.Set(info.Sex);
}

template <class Record>
void CopyVip(Record& record, const PlayerInfo& info) {
  record.VipExpiredTime.Set(info.VipExpiredTime);
  record.VipExpiredTimestamp.Set(info.VipExpiredTimestamp);
  record.VipGrowth.Set(info.VipGrowth);
}

}  // namespace

void FamilyMember::CopyFrom(const PlayerInfo& info) {
  CopyLooks(*this, info);
  Fashion.Set(info.Fashion);
  LoginTime.Set(info.LoginTime);
  IsOnline.Set(info.IsOnline);
  CopyVip(*this, info);
}

void FamilyMember::CopyFrom(const Player& player) {
  const Shared<PlayerInfo> info = PlayerInfo::CreatePlayerInfoFromPlayer(player);
  info->IsOnline = IsOnline();  // the player's own record does not know it
  CopyFrom(*info);
}

void FamilyJoinRequest::CopyFrom(const PlayerInfo& info) {
  CopyLooks(*this, info);
  CopyVip(*this, info);
}

void FamilyJoinRequest::CopyFrom(const Player& player) { CopyFrom(*PlayerInfo::CreatePlayerInfoFromPlayer(player)); }

}  // namespace models
