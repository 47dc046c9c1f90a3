/*
 * Gives the award types and the fields of an award their names for the config and record system;
 * it has no logic of its own.
 */
#include "models/economy/AwardDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(AwardType, Undefined, Coin, Diamond, DailyMissionPoint, WeeklyMissionPoint, Props, HeadFrame, Disguise,
           ChapterElement, Power, DivisionSeasonPoint, HeadDisguise, PropsCard, PropsCardFragment);
DEFINE(AwardDefine, Type, Icon, SpriteAtlas, BigIcon, BigIconAtlas, Amount, AmountHint, ItemName, ValidityTime,
       IsTimeliness);

}  // namespace models
