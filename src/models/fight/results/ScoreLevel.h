#pragma once

#include "common/core/Enum.h"

namespace models {

// The grades of a last-stand result.
enum class ScoreLevel : int32_t { C, B, A, S };
enum class ScoreLevelType : int32_t { Erase, Survive, Fight };

struct ScoreLevelSubject {
  ScoreLevelType Type{};
  ScoreLevel Level{};
};

}  // namespace models
