/*
 * Lists the fields of the contest tables and resolves the names they hold through the define and
 * map managers.
 */
#include "models/play/ContestDefine.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "models/data/MapManager.h"
#include "models/economy/AwardDefine.h"

namespace models {

ENUM_NAMES(ContestType, Challenge);
JSON_RECORD(ContestAwardScheme, Title, PlaceRange, Award);
DEFINE(ContestDefine, Type, TimeRange, InitialScore, FirstObsoleteScore, MaxRegisterCount, RegisterScore,
       RegisterDivisionExp, CurrencyType, Price, PlayerCountPerRound, MapName, AwardSchemes, Resume, Rule);

// The lookup runs at each call, since the scheme stores the name of the award and no pointer to
// it.
Shared<AwardDefine> ContestAwardScheme::AwardDefine() const {
  return DefineManager::Instance().GetDefine<models::AwardDefine>(Award);
}

Shared<Map> ContestDefine::Map() const { return MapManager::Instance().GetMapByName(MapName); }

}  // namespace models
