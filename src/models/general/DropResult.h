#pragma once

#include "common/records/Record.h"

namespace models {

enum class DropType : int32_t { Coin, Diamond, Props, PropsCard, PropsCardFragment, ChapterElement };

// One line of what has dropped: an amount of coins or diamonds, or a number of one item.
struct DropResult {
  DropType Type{};
  int32_t IntValue{};
  String StrValue;
  int32_t StrValueCount{};
};

}  // namespace models
