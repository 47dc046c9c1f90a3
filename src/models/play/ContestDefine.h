#pragma once

#include "common/config/Define.h"
#include "models/general/CurrencyType.h"
#include "models/general/Range.h"

namespace models {

struct AwardDefine;
struct Map;

enum class ContestType : int32_t { Challenge };

// What a range of places wins.
struct ContestAwardScheme {
  std::string Title;
  RangeInt PlaceRange;
  std::string Award;

  Shared<models::AwardDefine> AwardDefine() const;
};

// A kind of tournament: rounds of fights that drop the lowest scores.
struct ContestDefine : Define {
  ContestType Type{};
  RangeTimeSpan TimeRange;  // the times of day at which it is open
  int32_t InitialScore{};
  int32_t FirstObsoleteScore{};  // the elimination score of the first round
  int32_t MaxRegisterCount{};    // it starts with this many players
  // What a player needs, and pays, to register.
  int32_t RegisterScore{};
  int32_t RegisterDivisionExp{};
  models::CurrencyType CurrencyType{};
  int32_t Price{};
  int32_t PlayerCountPerRound{};  // in each fight
  std::string MapName;
  List<ContestAwardScheme> AwardSchemes;
  std::string Resume;
  std::string Rule;

  Shared<models::Map> Map() const;
};

}  // namespace models
