#pragma once

#include "common/timers/Timer.h"
#include "models/data/Map.h"
#include "models/play/FightMatchRound.h"
#include "server/core/Feature.h"

namespace serialisation {
struct StartFightQuickMatchReqMsg;
struct StopFightMatchReqMsg;
}  // namespace serialisation

namespace server {

// Gathers those who want to play the same map into a round, fills it with robots, and starts its fight.
class Matching : public Feature<Matching> {
 public:
  // Those who enter together. They share a team if the map has teams.
  struct Party {
    std::vector<int32_t> UserIds;  // the leader first; robots may be among them
    std::string LineGridName;      // a wish, which holds when no earlier party of the round has one
  };

  void Start();

  // Throws a `Refusal`. Every second ranked solo match of the leader is a last stand.
  void Enter(const std::string& mapName, const Party& party);
  // Takes the player's whole party out, unless the round is full. Returns whether it did.
  bool Cancel(int32_t userId);
  bool IsMatching(int32_t userId) const { return static_cast<bool>(RoundOf(userId)); }

 private:
  struct Round : Object {
    Shared<FightMatchRound> Record;
    Timer Clock{TimerType::System, "Matching"};
    int32_t RobotStepsLeft = 3;

    bool IsFull() const { return Record->TotalMemberCount() >= Record->MaxTotalMemberCount; }
  };

  void QuickMatch(Player& player, const StartFightQuickMatchReqMsg& request);
  void StopMatch(Player& player, const StopFightMatchReqMsg& request);
  Shared<Round> RoundOf(int32_t userId) const;
  Shared<Round> OpenRound(const Map& map);
  void AddRobots(Round& round);
  void Announce(Round& round);
  void StartFight(Round& round);

  std::vector<Shared<Round>> m_rounds;
};

}  // namespace server
