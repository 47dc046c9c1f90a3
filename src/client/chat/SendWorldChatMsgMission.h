#pragma once

#include "client/chat/ChatChannel.h"

namespace models {
class MissionRecord;
}

namespace client {

// Counts a mission that asks the player to talk in the world chat: once for each of the player's world lines that the
// server delivers back while the mission is unlocked. The server decides whether the step counts.
class SendWorldChatMsgMission : public Object {
 public:
  // Hears the world lines for the hub.
  class WorldChatFilter : public Object, public IChatTypeFilter {
   public:
    explicit WorldChatFilter(Shared<models::MissionRecord> record);

    models::ChatType Flag() const override { return models::ChatType::World; }
    void OnRecvMessage(const ChatLine& message) override;

   private:
    Shared<models::MissionRecord> m_record;
    int32_t m_myUserId;  // the player's, when the filter was made
  };

  ~SendWorldChatMsgMission() override { UnInit(); }

  void Init(Shared<models::MissionRecord> record);
  void UnInit();

 private:
  std::unique_ptr<WorldChatFilter> m_chatFilter;
};

}  // namespace client
