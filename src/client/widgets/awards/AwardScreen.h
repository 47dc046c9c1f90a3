#pragma once

#include <string>
#include <vector>

#include "common/core/Namespaces.h"
#include "common/core/Shared.h"

namespace models {
struct AwardDefine;
struct MissionDefine;
}  // namespace models

namespace client {

// The screen that presents what the player has just been given, for the code beneath the screens that gives awards.
class IAwardScreen {
 public:
  virtual ~IAwardScreen() = default;

  // Awards of the same type and item share a cell.
  virtual void ShowAwards(const std::vector<Shared<AwardDefine>>& awards, const std::string& title) = 0;
  // What taking a mission's award gave: the chosen one, when the player chooses.
  virtual void ShowMissionAward(const MissionDefine& mission, int32_t awardIndex) = 0;

  // Installed once as the program starts, by the award screen.
  static bool Install(Shared<IAwardScreen> screen);
  // Throws while none is installed.
  static IAwardScreen& Installed();
};

}  // namespace client
