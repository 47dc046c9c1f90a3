#pragma once

#include <set>
#include <string>

#include "common/core/FunctionRef.h"
#include "common/core/Shared.h"
#include "common/core/Singleton.h"
#include "common/timers/Timer.h"
#include "models/account/PlayerInfo.h"
#include "server/core/SyncPublisher.h"

namespace models {
class Player;
}  // namespace models

namespace server {

// The records of all players. A change to one is pushed to its owner, and saved before the next message leaves. A
// person's record is read from the store when it is first asked for, and let go a while after it was last asked for,
// once he is not in the game and nothing else holds it: what the process holds follows who plays, not who exists.
class Players : public Singleton<Players> {
 public:
  // People not in the game stay in memory for this long after they were last asked for, and at most so many of them,
  // the longest unasked going first; both are looked at this often.
  static constexpr int64_t KeptAwayFor = 60'000, LettingGoInterval = 1'000;
  static constexpr size_t MostKeptAway = 512;

  // Raised for a new record, before its owner gets it.
  Event<Player&> OnCreated;
  // Lets each feature add what it knows of a player, such as being in a room or a fight.
  Event<PlayerInfo&> OnDescribe;
  // Raised for a person whose record has been let go, for what is kept beside it.
  Event<int32_t> OnLetGo;

  Players();

  // Empty for an unknown user. A robot's record is made up, the same each time, and never saved; it is made again
  // whenever it is asked for after it was let go (`LetRobotsGo`).
  Shared<Player> Find(int32_t userId);
  Shared<Player> Create(int32_t userId, const std::string& nickName);
  // The public profile, with presence, and with no text longer than others may be shown.
  Shared<PlayerInfo> InfoOf(const Player& player);
  // Everyone who has ever played here, no robots, each once: for building what is kept of them all, as it reads the
  // whole store. Those not in memory are read for the call alone, one at a time.
  void ForEachStored(FunctionRef<void(const Player&)> visit);
  // Makes the change to a stored player's record, and saves it, without pushing it to him: he finds it in the record
  // that he gets when he next enters (`SyncPublisher::Quietly`).
  void Quietly(const Player& player, FunctionRef<void()> change);

  // How many stored players this process has read.
  static int64_t Reads();
  // How many people's records are in memory now.
  size_t PeopleHeld() const { return m_foundAt.size(); }
  // Whether that person's record is in memory now, until `OnLetGo` says otherwise. Never true for a robot.
  bool HoldsPerson(int32_t userId) const { return m_foundAt.contains(userId); }

 private:
  void Keep(const Shared<Player>& player);
  void SaveChanged();
  Shared<Player> MakeRobot(int32_t userId);
  // Of the robots that nothing else holds and whose records have not changed since they were made, keeps only the
  // latest found, so that the robots of every standing, met in turn, do not stay in memory for good.
  void LetRobotsGo();
  void LetPeopleGo();

  std::map<int32_t, Shared<Player>> m_players;
  std::map<int32_t, int64_t> m_unchangedRobots;  // by user id: when each was last found, in finds
  int64_t m_finds = 0;
  std::map<int32_t, Shared<SyncPublisher>> m_publishers;  // by user id
  std::set<int32_t> m_changed;
  std::map<int32_t, int64_t> m_foundAt;  // of people, by user id: when each was last asked for, or seen in the game
  Timer m_lettingGo{TimerType::System, "LetPeopleGo"};
};

}  // namespace server
