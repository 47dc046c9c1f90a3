#pragma once

#include <string_view>

#include "server/core/Feature.h"

namespace serialisation {
struct GetAchievementRecordsReqMsg;
struct GetAchievementRecordsRspMsg;
struct TakeAchievementAwardReqMsg;
}  // namespace serialisation

namespace server {

// Lasting honours. A child achievement's `EntityType` names the deed that advances it ("WinFightAchievement" for a
// won match); a parent is obtained once all of its children are. Each award is taken once.
class Achievements : public Feature<Achievements> {
 public:
  void Start();
  // One step for each unfinished achievement of that rule.
  static void Advance(Player& player, std::string_view rule);
  // Gives the player a record of every achievement that they have none of yet.
  static void AddMissing(Player& player);

 private:
  GetAchievementRecordsRspMsg Get(Player& player, const GetAchievementRecordsReqMsg& request);
  void TakeAward(Player& player, const TakeAchievementAwardReqMsg& request);
};

}  // namespace server
