#pragma once

#include "common/records/Record.h"
#include "models/general/Range.h"

namespace models {

// A winner of the lucky draw.
struct KoiDrawRecord {
  int64_t Id{};
  int32_t UserId{};
  String NickName;
  int32_t Amount{};
};

// A row of the draw's prizes.
struct KoiAward {
  int32_t Id{};
  int32_t Probability{};
  RangeInt AmountRange;
  bool IsVisible{};
  int32_t MaxCount{};
};

}  // namespace models
