#pragma once

#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "models/progression/Mission.h"

namespace client {

// Whether a mission is one of the game hall's club missions, which only members of the fitting kind may claim.
bool IsSkyshardMission(MissionType type);
// Whether the club membership that the hall tells fits a club mission. Off the hall, or before the hall has told, none
// does.
bool SkyshardMembershipFits(const MissionDefine& mission, const TavixUserInfo* member);
// The signed-in player's membership as the hall tells it; none off the hall.
Shared<TavixUserInfo> MySkyshardMembership();

}  // namespace client
