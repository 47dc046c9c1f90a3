/*
 * Loads the ranked seasons and works out whether one can be played: the date has to lie in the
 * season's range and the time of day within the hours set in Misc.
 */
#include "models/progression/DivisionSeason.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "models/data/MapManager.h"
#include "models/general/Misc.h"

namespace models {

ENUM_NAMES(DivisionSeasonState, SeasonClosed, TodayClosed, TodayOpened);
JSON_RECORD(DivisionSeasonPointAward, Point, Quality, Awards);
JSON_RECORD(DivisionSeason, Index, Name, OpenDateRange, PointAwards, SpriteAtlas, AwardIcons, MapName);

Shared<Map> DivisionSeason::Map() const { return MapManager::Instance().GetMapByName(MapName); }

DivisionSeasonState DivisionSeason::StateAt(DateTime now) const {
  const RangeTimeSpan hours = Misc::Get()->DivisionSeasonOpenTimeRange;
  // The date is tested without its time of day, which hours checks on its own.
  if (OpenDateRange.In(now.Date()) && hours.In(now.Hour(), now.Minute(), now.Second()))
    return DivisionSeasonState::TodayOpened;
  // With a MaxValue of the 30th at 00:00 and hours until 22:00, the season closes after 22:00 on
  // the 30th. Any other time out of hours, even before the first day, is TodayClosed.
  return now > OpenDateRange.MaxValue + hours.MaxValue ? DivisionSeasonState::SeasonClosed
                                                       : DivisionSeasonState::TodayClosed;
}

List<Shared<DivisionSeason>> DivisionSeason::LoadTable() {
  const auto seasons = ConfigManager::Instance().Create<List<Shared<DivisionSeason>>>("DivisionSeasons.json");
  // The position in the list replaces any Index read from the file.
  for (int32_t index = 0; index < seasons->Count(); ++index) (*seasons)[index]->Index = index;
  return *seasons;
}

const List<List<std::string>>& DivisionSeason::CloseAwards() {
  return *ConfigManager::Instance().Get<List<List<std::string>>>("DivisionSeasonCloseAwards.json");
}

}  // namespace models
