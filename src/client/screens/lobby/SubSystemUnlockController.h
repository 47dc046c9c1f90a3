#pragma once

#include "client/ui/views/BeforeOpenViewFilterChain.h"
#include "common/core/Event.h"
#include "common/core/Singleton.h"
#include "models/progression/Mission.h"

namespace client {

// Keeps a view shut until the unlock mission that names it is done, and shows after a fight how far that has come.
class SubSystemUnlockController : public Singleton<SubSystemUnlockController>, public IBeforeOpenViewFilter {
 public:
  // With SubSystemUnlockDebug=1 in the environment, nothing is gated.
  static bool IsDebug();

  void Init();
  void UnInit();

  bool ViewCanOpen(const std::string& viewName) const;
  // For the result screens: shows the mission that has advanced, or the next one that does, once the player has left
  // any room that he is in.
  void Check();
  // For the lobby, whenever nothing covers it: tells each feature that has opened and whose news the player has not
  // had, as a client that ended on the way back (a replay open after the race, then the window closed) never told it.
  void TellUntold();
  // Marks the feature's news as told to the player, on every device.
  static void MarkTold(const MissionRecord& record);

 private:
  bool CanOpen(const std::string& viewName) override;
  Shared<MissionRecord> DecidingMission(const std::string& viewName) const;
  void FollowPlayer();
  void Watch(const Shared<MissionRecord>& record);
  void OnProgress(const Shared<MissionRecord>& record);
  void CheckingShowView();
  void TellNextReached();

  std::vector<Shared<MissionRecord>> m_missionRecords;
  Shared<MissionRecord> m_currentMissionRecord;  // the first that has advanced since the last was shown
  std::vector<Shared<MissionRecord>> m_reached;  // the goals reached and not yet told, in the order reached
  bool m_checking = false;
  Subscriptions m_following;
};

}  // namespace client
