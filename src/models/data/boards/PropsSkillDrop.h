#pragma once

#include <optional>
#include <span>
#include "common/records/Record.h"

namespace models {

struct PropsSkillDrop {
  std::string PropsSkillName;
  int32_t Probability{};  // in percent
};

namespace PropsSkillDropHelper {

// Draws a skill's name; what the chances leave of 100 % drops nothing. A forced draw counts them as mere weights, and
// throws when there is none.
std::optional<std::string> Drop(std::span<const PropsSkillDrop> drops, bool forceDrop);

}  // namespace PropsSkillDropHelper

}  // namespace models
