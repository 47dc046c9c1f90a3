/*
 * Draws one skill, or nothing, from a list of chances.
 */
#include "models/data/boards/PropsSkillDrop.h"

#include "common/random/ProbabilitySelector.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(PropsSkillDrop, PropsSkillName, Probability);

std::optional<std::string> PropsSkillDropHelper::Drop(std::span<const PropsSkillDrop> drops, bool forceDrop) {
  ProbabilitySelector<std::optional<std::string>> selector;
  for (const PropsSkillDrop& drop : drops) selector.Add(drop.PropsSkillName, drop.Probability);
  const int32_t total = selector.TotalPercent();
  if (forceDrop && total <= 0) throw std::invalid_argument("A forced drop needs a skill that has a chance.");
  // Chances of 20 and 30 leave 50 for no drop. A forced draw skips this, so the same two compete
  // as 40 % and 60 %. An empty list that is not forced yields nothing.
  if (!forceDrop && total < 100) selector.Add(std::nullopt, 100 - total);
  return selector.Select();
}

}  // namespace models
