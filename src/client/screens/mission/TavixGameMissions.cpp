/*
 * Tells which missions belong to the game hall's club and whether a player's membership, fetched
 * from the current platform, fits one of them.
 */
#include "client/screens/mission/TavixGameMissions.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/platform/PlatformManager.h"

namespace client {

bool IsSkyshardMission(MissionType type) {
  using enum MissionType;
  return type == SkyshardVipDaily || type == SkyshardVipGuide || type == SkyshardSuperVipDaily ||
         type == SkyshardYearVipDaily;
}

bool SkyshardMembershipFits(const MissionDefine& mission, const TavixUserInfo* member) {
  // Plain VIP standing is needed before any kind is looked at, so the super and yearly flags alone
  // are not enough.
  if (!member || !member->IsValid || !member->IsVip) return false;
  switch (mission.Type) {
    case MissionType::SkyshardVipDaily:
      // The level must match exactly: a mission for level 3 does not fit a member of level 4.
      return mission.SkyshardVipLevel == member->VipLevel;
    case MissionType::SkyshardVipGuide:
      return true;
    case MissionType::SkyshardSuperVipDaily:
      return member->IsSuperVip;
    case MissionType::SkyshardYearVipDaily:
      return member->IsYearVip;
    default:
      return false;
  }
}

Shared<TavixUserInfo> MySkyshardMembership() {
  auto* hall = PlatformManager::CurrentAs<ITavixGameHallPlatform>();
  return hall ? hall->GetTavixUserInfo(PlayerManager::MyUserId()) : nullptr;
}

}  // namespace client
