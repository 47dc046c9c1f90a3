#pragma once

#include "common/config/Define.h"

namespace models {

enum class AwardType : int32_t {
  Undefined,
  Coin,
  Diamond,
  DailyMissionPoint,
  WeeklyMissionPoint,
  Props,
  HeadFrame,
  Disguise,
  ChapterElement,
  Power,
  DivisionSeasonPoint,
  HeadDisguise,
  PropsCard,
  PropsCardFragment
};

// Something that a player can be given, as missions, goods and the like name it.
struct AwardDefine : Define {
  AwardType Type{};
  std::string Icon;
  std::string SpriteAtlas;
  std::string BigIcon;
  std::string BigIconAtlas;
  int32_t Amount{};
  std::string AmountHint;  // shown in place of the amount
  std::string ItemName;
  int32_t ValidityTime{};  // in seconds
  bool IsTimeliness{};
};

}  // namespace models
