#pragma once

#include <string>
#include <vector>

#include "common/core/Shared.h"
#include "common/util/UserIdHelper.h"

// The made-up players who fill matches and lists. The higher a robot's user id, the higher its standing; which ids are
// robots' is `UserIdHelper::IsRobot`.
namespace models {
class Player;
}  // namespace models

namespace server::Robots {

constexpr int32_t FirstUserId = 1;
constexpr int32_t LastUserId = UserIdHelper::MaxRobotId;

// Always the same for one id. Take robots from `Players::Find`, which keeps them.
Shared<Player> Make(int32_t userId);

// How many robots whose records have not changed `Players` keeps in memory (`KeptRobots`).
int32_t MostKept();

// A person goes by that name now: the robots that go by it take others.
void GiveWay(const std::string& personsName);

// Different robots, of about that player's standing and with names of their own.
std::vector<Shared<Player>> PickPeers(const Player& player, int32_t count);

// The robot of that user id, or the robots that go by that whole name, ignoring ASCII case: those nearest the asker's
// standing first, as they are the ones that he races and meets in his lists, however many share the name.
std::vector<int32_t> Find(std::string_view nameOrId, const Player& asker);

}  // namespace server::Robots
