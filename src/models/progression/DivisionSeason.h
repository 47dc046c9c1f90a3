#pragma once

#include "common/records/Record.h"
#include "models/general/Range.h"

namespace models {

struct Map;

enum class DivisionSeasonState : int32_t { SeasonClosed, TodayClosed, TodayOpened };

struct DivisionSeasonPointAward {
  int32_t Point{};
  int32_t Quality{};
  List<std::string> Awards;
};

// A stretch of days of ranked play.
struct DivisionSeason {
  int32_t Index{};
  std::string Name;
  RangeDateTime OpenDateRange;
  List<Shared<DivisionSeasonPointAward>> PointAwards;
  std::string SpriteAtlas;
  List<std::string> AwardIcons;
  std::string MapName;

  Shared<models::Map> Map() const;
  // Whether this season, taken as the last that has begun, can be played at that time of the server's calendar.
  DivisionSeasonState StateAt(DateTime now) const;

  // In order of date, each with its position as its index.
  static List<Shared<DivisionSeason>> LoadTable();
  // The names of what a season's end gives, by the division that the player ends it in.
  static const List<List<std::string>>& CloseAwards();
};

}  // namespace models
