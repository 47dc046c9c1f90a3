/*
 * Registers both kinds of head decoration and finds the define behind an owned one by its stored
 * name. The two kinds share their fields and rules through `HeadDecoration` and differ in the type
 * of define they look up.
 */
#include "models/cosmetics/HeadDecoration.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "models/general/TimestampTwin.h"

namespace models {

ENUM_NAMES(HeadFrameType, Consume, Rank, Achievement, Activity, Other);
DEFINE(HeadFrameDefine, Order, Icon, Type, VipLevel, IsVipFamilyOwner, LikeCount, ObtainingDescription);
DEFINE(HeadDisguiseDefine, Order, Icon, Type, VipLevel, IsVipFamilyOwner, LikeCount, ObtainingDescription);
JSON_RECORD(HeadDecoration, Inherits(OwnedCosmetic), ExpiredTimestamp, UnlockTimestamp, ConfirmedUnlock, Local,
            UnlockTime);
RECORD(HeadFrame, Inherits(HeadDecoration));
RECORD(HeadDisguise, Inherits(HeadDecoration));

void HeadDecoration::Describe(Rules<HeadDecoration>& rules) {
  // Declares the two unlock fields as twins, the date beside its timestamp, just as the base class
  // does for the expiry.
  TimestampTwin<&HeadDecoration::UnlockTime, &HeadDecoration::UnlockTimestamp>(rules);
}

Shared<HeadFrameDefine> HeadFrame::Define() const {
  return DefineManager::Instance().GetDefine<HeadFrameDefine>(DefineName());
}

Shared<HeadDisguiseDefine> HeadDisguise::Define() const {
  return DefineManager::Instance().GetDefine<HeadDisguiseDefine>(DefineName());
}

}  // namespace models
