#pragma once

#include "common/records/Record.h"
#include "models/board/LinePoint.h"

namespace models {

// What a replay keeps of a fired skill.
struct FireSkillRecord {
  int32_t Attacker{};
  int32_t Target{};  // the attacker again, for a skill on their own board
  String SkillName;  // as it is shown
};

// What a replay keeps of a bomb that cleared a pair.
struct ZhaDanSkillRecord {
  int32_t TargetUserId{};
  int32_t Union{};
  LinePoint StartPoint;
  LinePoint EndPoint;
  int32_t Combo{};
  int32_t MaxCombo{};
  int32_t OperatorId{};
};

}  // namespace models
