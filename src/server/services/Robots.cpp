#include "server/services/Robots.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "models/account/NameLibrary.h"
#include "models/cosmetics/Disguise.h"
#include "models/player/Player.h"
#include "server/services/Newcomer.h"
#include "server/services/PlayerIndex.h"
#include "server/services/Players.h"

namespace server {
namespace {

// The standing of the last robot; the others lie evenly below it.
struct RobotLadder {
  int32_t TopScore{};
  int32_t TopDivisionExp{};
  int32_t PeerSpread{};  // in user ids
  int32_t KeptRobots{};
};
JSON_RECORD(RobotLadder, TopScore, TopDivisionExp, PeerSpread, KeptRobots);

Shared<RobotLadder> Ladder() { return ConfigManager::Instance().Get<RobotLadder>("Server/RobotLadder.json"); }

// A robot draws names until one is not a person's; past this many it takes the last, with its user id after it.
constexpr int MaxNameDraws = 32;

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& letter : folded) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return folded;
}

// Read from the index, as the people who might go by it need not be in memory.
bool IsPersonsName(const std::string& name) { return PlayerIndex::Instance().IsNamed(name); }

// The same for one id while nobody takes it.
std::string NameOf(int32_t userId) {
  Random random(userId);
  const NameLibrary& names = NameLibrary::Instance();
  std::string name;
  for (int draw = 0; draw < MaxNameDraws; ++draw) {
    const std::string firstName = random.Range(names.FirstNames);
    name = firstName + random.Range(names.LastNames);
    if (!IsPersonsName(name)) return name;
  }
  return name + ToText(userId);
}

// Every robot by its name folded, made once from the ids on first use, so that a robot that a player met before a
// restart is found by its name, and a name that a person takes can be given up.
std::map<std::string, std::set<int32_t>>& RobotsByName() {
  static std::map<std::string, std::set<int32_t>> named = [] {
    std::map<std::string, std::set<int32_t>> all;
    for (int32_t userId = Robots::FirstUserId; userId <= Robots::LastUserId; ++userId)
      all[Folded(NameOf(userId))].insert(userId);
    return all;
  }();
  return named;
}

// The robot of about that player's standing.
int32_t LevelOf(const Player& player) {
  return static_cast<int32_t>(
      std::min<int64_t>(int64_t{player.Score()} * Robots::LastUserId / Ladder()->TopScore, Robots::LastUserId));
}

}  // namespace

Shared<Player> Robots::Make(int32_t userId) {
  Random random(userId);
  const NameLibrary& names = NameLibrary::Instance();
  random.Range(names.FirstNames);  // the draws of the name, which `NameOf` makes
  random.Range(names.LastNames);
  Shared<Player> robot = MakeNewcomer(userId, NameOf(userId));

  auto roles = DefineManager::Instance().GetDefines<DisguiseDefine>();
  std::erase_if(roles, [](const auto& define) { return define->Type != DisguiseType::Role; });
  TakeFirstRole(*robot, random.Range(roles)->Name);  // with the role's head, as a person's first role gives

  robot->Sex.Set(random.Next(2) == 0 ? Sex::Female : Sex::Male);
  robot->VipExpiredTimestamp.Set(0);
  robot->Score.Set(static_cast<int32_t>(int64_t{Ladder()->TopScore} * userId / LastUserId));
  robot->DivisionExp.Set(static_cast<int32_t>(int64_t{Ladder()->TopDivisionExp} * userId / LastUserId));
  robot->FunTimes.Set(random.Next(5, 20) + userId / 20);
  robot->FunWinTimes.Set(robot->FunTimes() * random.Next(25, 60) / 100);
  return robot;
}

void Robots::GiveWay(const std::string& personsName) {
  auto& named = RobotsByName();
  const auto found = named.find(Folded(personsName));
  if (found == named.end()) return;
  const std::set<int32_t> userIds = found->second;
  named.erase(found);
  for (const int32_t userId : userIds) {
    const Shared<Player> robot = Players::Instance().Find(userId);
    robot->NickName.Set(NameOf(userId));
    named[Folded(robot->NickName())].insert(userId);
  }
}

int32_t Robots::MostKept() { return Ladder()->KeptRobots; }

std::vector<int32_t> Robots::Find(std::string_view nameOrId, const Player& asker) {
  std::vector<int32_t> userIds;
  // As written on a row: digits alone, with no sign or leading zero.
  const auto id = ParseInt32(nameOrId);
  const bool isId = id && UserIdHelper::IsRobot(*id) && ToText(*id) == nameOrId;
  if (isId) userIds.push_back(*id);
  if (const auto found = RobotsByName().find(Folded(nameOrId)); found != RobotsByName().end()) {
    std::vector<int32_t> named(found->second.begin(), found->second.end());
    const int32_t level = LevelOf(asker);
    std::ranges::stable_sort(named, {}, [level](int32_t userId) { return std::abs(userId - level); });
    for (const int32_t userId : named)
      if (!isId || userId != *id) userIds.push_back(userId);
  }
  return userIds;
}

std::vector<Shared<Player>> Robots::PickPeers(const Player& player, int32_t count) {
  const int32_t spread = std::max(Ladder()->PeerSpread, 4 * count);
  const int32_t level = LevelOf(player);
  const int32_t first = std::clamp(level - spread / 2, FirstUserId, LastUserId - spread);

  std::vector<Shared<Player>> peers;
  std::set<std::string> names{player.NickName()};
  while (std::ssize(peers) < count) {
    const Shared<Player> robot = Players::Instance().Find(first + SafeRandom::Instance().Next(spread));
    if (names.insert(robot->NickName()).second) peers.push_back(robot);
  }
  return peers;
}

}  // namespace server
