#pragma once

#include "appcore/account/PlayerManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/progression/ActivityDefine.h"

namespace appcore {

// An activity's schedule right now, for the player who is signed in.

inline bool InOpenTimeRange(const ActivityDefine& activity) {
  return activity.InOpenTimeRange(ServerTimestamp::Instance().NowDateTime(), PlayerManager::MyStanding().Get());
}

inline bool InValidityTimeRange(const ActivityDefine& activity) {
  return activity.InValidityTimeRange(ServerTimestamp::Instance().NowDateTime(), PlayerManager::MyStanding().Get());
}

}  // namespace appcore
