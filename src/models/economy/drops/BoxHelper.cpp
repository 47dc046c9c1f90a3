/*
 * Draws a box kind by its probability, leaving out the kinds that the player has received up to
 * their limit.
 */
#include "models/economy/drops/BoxHelper.h"

#include "common/random/ProbabilitySelector.h"
#include "models/player/Player.h"

namespace models {

Shared<BoxDefine> BoxHelper::Drop(const Player& player, bool forceDrop) {
  if (player.Boxes.Count() >= Box::MaxCount) return nullptr;
  ProbabilitySelector<Shared<BoxDefine>> selector;
  for (const auto& define : DefineManager::Instance().GetDefines<BoxDefine>()) {
    const auto received = player.BoxLimits.Find(define->Name);
    if (!received || received->Count() < define->MaxCount) selector.Add(define, define->Probability);
  }
  // Null takes the share that the kinds leave over: with 30 and 20 percent, it gets 50 and means
  // no box.
  if (!forceDrop && selector.TotalPercent() < 100) selector.Add(nullptr, 100 - selector.TotalPercent());
  return selector.Select();
}

}  // namespace models
