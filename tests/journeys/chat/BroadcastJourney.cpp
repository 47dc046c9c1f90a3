#include <gmock/gmock.h>

#include "appcore/managers/social/PlayerController.h"
#include "client/screens/chat/ChatMessageList.h"
#include "journeys/support/Journey.h"
#include "views/Chat.h"
#include "views/Lobby.h"

namespace client {
namespace {

// The server tells its notices in turn, one every two seconds; those of the kind `System` cross the top of the screen.
struct BroadcastJourney : support::Journey {
  BroadcastJourney()
      : Journey({{"Server/ChatTuning.json", R"({"WorldNoticeInterval": 2000, "WorldNotices": [
          {"Type": "System", "Content": "The first broadcast"},
          {"Type": "Notification", "Content": "Not one for the bar"},
          {"Type": "System", "Content": "The second broadcast"}]})"}}) {}
};

// Each broadcast that comes crosses the bar once, in the order they came, the next after the one before. The listener
// is there before the player signs in, so that none is told unheard.
TEST_F(BroadcastJourney, EachBroadcastScrollsOnceThenTheNext) {
  Launch();
  std::vector<std::string> told;
  Object listener;
  PlayerController::Instance().OnReceiveWorldNotification.Add(
      &listener, [&](WorldNotificationType type, const std::string& text, DateTime) {
        if (type == WorldNotificationType::System) told.push_back(text);
      });
  AwaitLobby();

  std::vector<std::string> shown, before;
  Await(
      [&] {
        std::vector<std::string> now;
        if (driver->Find("UISystemBroadcastView/m_items")) now = driver->Texts("UISystemBroadcastView/m_items");
        std::erase(now, "");
        for (const auto& text : now)
          if (std::ranges::find(before, text) == before.end()) shown.push_back(text);  // it has come on
        before = now;
        EXPECT_LE(shown.size(), told.size()) << "a broadcast came on the bar more often than it was told";
        return shown.size() >= 3;
      },
      "three broadcasts across the bar");
  ASSERT_GE(told.size(), 3U);
  EXPECT_EQ(shown, std::vector(told.begin(), told.begin() + 3));
  EXPECT_THAT(shown, testing::Each(testing::AnyOf("The first broadcast", "The second broadcast")));
  EXPECT_NE(shown[0], shown[1]) << "they come in turn";
}

// The server tells its notices in turn, again and again: the world's page shows a notice that it holds once.
TEST_F(BroadcastJourney, TheWorldsPageShowsANoticeToldAgainOnce) {
  Launch();
  int told = 0;
  Object listener;
  PlayerController::Instance().OnReceiveWorldNotification.Add(
      &listener, [&](WorldNotificationType type, const std::string&, DateTime) {
        if (type == WorldNotificationType::Notification) ++told;
      });
  AwaitLobby();
  Open("UILobbyView/chat", views::UIChatView);
  Await([&] { return told >= 2; }, "the notice told twice", 30);
  Shut(views::UIChatView);
  Open("UILobbyView/chat", views::UIChatView);
  std::vector<std::string> lines;
  for (const ChatMessageModel& row : driver->Get<ChatMessagesScrollList>("UIChatView/worldMsgList").Rows())
    lines.emplace_back(row.Message->Content);
  EXPECT_THAT(lines, testing::ElementsAre("Not one for the bar"));
  Photograph("UIChatView-notices");
}

}  // namespace
}  // namespace client
