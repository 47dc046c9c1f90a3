#pragma once

#include <string>

#include "common/core/Shared.h"
#include "models/board/LinePoint.h"

namespace models {

struct LineCellDefine;

struct DamageParam {
  int64_t LineCellId{};
  int32_t Value{};
  bool Force{};     // also when the piece is protected
  bool AnyState{};  // whatever the cell's state
};

// These two describe a cell as it was just before it died.

struct DamageResult {
  std::string CellDefine;
  std::string CardDefine;
  int64_t Id{};
  LinePoint Position;
  int32_t PveScore{};
};

struct LineCellDieInfo {
  int64_t Id{};
  LinePoint Position;
  Shared<LineCellDefine> CellDefine;
  std::string CardDefine;
};

}  // namespace models
