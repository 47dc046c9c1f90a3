/*
 * Makes robot players and picks some whose score is close to a given person's. `Make` lets scores
 * rise in step with the user id, and `PickPeers` relies on that to turn a person's score back into
 * a range of ids. A change to the one formula needs the same change in the other.
 */
#include "server/play/Robots.h"

#include <set>

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "models/account/NameLibrary.h"
#include "models/cosmetics/Disguise.h"
#include "server/account/Players.h"
#include "server/progression/Newcomer.h"

namespace server {
namespace {

// The standing of the last robot; the others lie evenly below it.
struct RobotLadder {
  int32_t TopScore{};
  int32_t TopDivisionExp{};
  int32_t PeerSpread{};  // in user ids
};
JSON_RECORD(RobotLadder, TopScore, TopDivisionExp, PeerSpread);

Shared<RobotLadder> Ladder() { return ConfigManager::Instance().Get<RobotLadder>("Server/RobotLadder.json"); }

}  // namespace

Shared<Player> Robots::Make(int32_t userId) {
  // Seeded with the id, so the same id and the same name and role lists give the same draws. A
  // draw added in between shifts all the later ones.
  Random random(userId);
  const NameLibrary& names = NameLibrary::Instance();
  const std::string firstName = random.Range(names.FirstNames);
  Shared<Player> robot = MakeNewcomer(userId, firstName + random.Range(names.LastNames));

  auto roles = DefineManager::Instance().GetDefines<DisguiseDefine>();
  std::erase_if(roles, [](const auto& define) { return define->Type != DisguiseType::Role; });
  WearRole(*robot, random.Range(roles)->Name);

  robot->Sex.Set(random.Next(2) == 0 ? Sex::Female : Sex::Male);
  robot->VipExpiredTimestamp.Set(0);
  // Multiplied in 64 bits, as the product may not fit in 32. An id halfway to `LastUserId` gets
  // half of the top score.
  robot->Score.Set(static_cast<int32_t>(int64_t{Ladder()->TopScore} * userId / LastUserId));
  robot->DivisionExp.Set(static_cast<int32_t>(int64_t{Ladder()->TopDivisionExp} * userId / LastUserId));
  robot->FunTimes.Set(random.Next(5, 20) + userId / 20);
  // A percentage of the fights played, so wins cannot exceed them.
  robot->FunWinTimes.Set(robot->FunTimes() * random.Next(25, 60) / 100);
  return robot;
}

std::vector<Shared<Player>> Robots::PickPeers(const Player& player, int32_t count) {
  // At least four ids for each peer wanted, so that the loop below can pass over repeats: 20 peers
  // draw from 80 ids or more.
  const int32_t spread = std::max(Ladder()->PeerSpread, 4 * count);
  // The reverse of the score in `Make`, capped for people who score above the ladder.
  const auto level =
      static_cast<int32_t>(std::min<int64_t>(int64_t{player.Score()} * LastUserId / Ladder()->TopScore, LastUserId));
  // Centres the range and pushes it back inside the ids at either end: level 500 with a spread of
  // 100 draws from 450 to 549.
  const int32_t first = std::clamp(level - spread / 2, FirstUserId, LastUserId - spread);

  std::vector<Shared<Player>> peers;
  // Starts with the person's own name, so no peer shares it. The same set turns away a robot that
  // is drawn twice.
  std::set<std::string> names{player.NickName()};
  while (std::ssize(peers) < count) {
    const Shared<Player> robot = Players::Instance().Find(first + SafeRandom::Instance().Next(spread));
    if (names.insert(robot->NickName()).second) peers.push_back(robot);
  }
  return peers;
}

}  // namespace server
