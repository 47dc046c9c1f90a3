/*
 * Starts the chat managers and the hub for a test and offers helpers that build chat lines,
 * deliver them as server messages and record what an event raises. The constructor redirects the
 * persistent folder before it starts the managers, and the destructor stops the hub before it puts
 * the old path back, so that the hub works on the test's folder throughout.
 */
#pragma once

#include "appcore/managers/social/ChatManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/shell/NetPinger.h"
#include "client/chat/ChatController.h"
#include "client/ui/text/Language.h"
#include "engine/services/DataFolders.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "support/appcore/ManagerTest.h"
#include "support/common/Folders.h"

namespace client::testing {

// The chat hub as the lobby starts it, over a scripted server, with the history files in a folder of the test's own.
struct ChatFixture : support::ManagerTest {
  static constexpr int32_t Friend = 42;

  support::TemporaryFolder folder;
  // Read here, ahead of the constructor body, which overwrites the setting.
  std::filesystem::path before = DataFolders::Persistent();

  ChatFixture() {
    DataFolders::SetPersistent(folder.Path());
    Language::Init();
    Start<ChatManager>();
    Start<FriendManager>();
    Start<PlayerController>();
    Start<NetPinger>();
    ChatController::Instance().Init();
  }
  // folder is a member and is destroyed after this body, so it still exists while UnInit runs.
  ~ChatFixture() override {
    ChatController::Instance().UnInit();
    DataFolders::SetPersistent(before);
  }

  static ChatLine Line(models::ChatType type, int32_t senderId, const std::string& content,
                       ChatMessageContentType contentType = ChatMessageContentType::Text) {
    auto line = New<ChatMessage>();
    line->ChatType = type;
    line->Sender->UserId = senderId;
    line->Sender->NickName = "Player " + std::to_string(senderId);
    line->Content = content;
    line->ContentType = contentType;
    return line;
  }
  void Receive(const ChatLine& line) { server.Deliver(ReceiveChatMessageMsg{line}); }
  // The server has handled everything sent until now.
  void AnswerPings() {
    // Sent keeps earlier messages, so calling this again answers old pings once more.
    for (const auto& ping : server.Sent<PingReqMsg>()) server.Deliver(PingRspMsg{ping.Timestamp});
  }

  // What the listener heard, as contents.
  struct Heard : Object {
    std::vector<std::string> lines;
    // One Heard may follow several events: their lines share one list in order of arrival, and
    // name tells them apart, as in world:b.
    void Follow(Event<const ChatLine&>& event, std::string name = "") {
      event.Add(this, [this, name](const ChatLine& line) { lines.push_back(name + std::string(line->Content)); });
    }
  };
};

}  // namespace client::testing
