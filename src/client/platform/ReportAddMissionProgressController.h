#pragma once

#include <map>

#include "client/chat/SendWorldChatMsgMission.h"
#include "common/core/Event.h"

namespace models {
class MissionRecord;
}

namespace client {

// Reports the steps of the player's missions that only the client can see, for as long as it lives: an opened view, a
// linked account, a watched ad, a line in the world chat. The server decides whether a step counts.
class ReportAddMissionProgressController : public Object {
 public:
  ReportAddMissionProgressController();

 private:
  void FollowPlayer();
  void CreateReporter(const std::string& name, const Shared<MissionRecord>& record);

  Subscriptions m_player;
  std::map<std::string, Subscriptions> m_reporters;  // by the mission's name
  std::map<std::string, SendWorldChatMsgMission> m_chatReporters;
};

}  // namespace client
