#include <gmock/gmock.h>

#include "appcore/managers/social/FriendManager.h"
#include "client/chat/ChatHistoryFile.h"
#include "client/chat/PrivateChatChannel.h"
#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Friend.h"

namespace client {
namespace {

using testing::ElementsAre;

// What the talk with a friend pages back to, page by page until an empty one.
std::vector<std::vector<std::string>> History(const PrivateChatChannel::Session& talk) {
  std::vector<std::vector<std::string>> pages;
  Object listener;
  talk->OnReadHistoryMessageEvent.Add(&listener, [&](const std::vector<ChatLine>& page) {
    auto& contents = pages.emplace_back();
    for (const auto& line : page) contents.push_back(line->Content);
  });
  for (int32_t index = 0; pages.empty() || !pages.back().empty(); ++index) talk->ReadHistory(index);
  return pages;
}

struct PrivateHistoryJourney : support::Journey {
  PrivateHistoryJourney() : Journey({{"Server/SocialTuning.json", R"({"RobotAnswerDelay": 1})"}}) {}

  PrivateChatChannel::Session AwaitTalk(int32_t friendId) {
    Await([&] { return PrivateChatChannel::Instance().GetSession(friendId) != nullptr; }, "a talk with the friend");
    return PrivateChatChannel::Instance().GetSession(friendId);
  }

  void TalkThenComeBack(bool killed);
};

// Juniper is played by a protocol client in this process, whose buffers the client counts at its exit as its own:
// Juniper leaves before each exit. A killed client leaves on the disk only what it had written before the end: the
// talk's files as they were then stand in for the end's.
void PrivateHistoryJourney::TalkThenComeBack(bool killed) {
  Play();
  auto juniper = std::make_optional<support::ProtocolClient>(server);
  juniper->EnterAs("Juniper");
  const int32_t juniperId = juniper->UserId();
  juniper->Ask<AddFriendRspMsg>(AddFriendReqMsg{Me().UserId()});
  Open("UILobbyView/friends", views::UIFriendView);
  AwaitText("Juniper", "UIFriendView/requestPage");
  Click("UIFriendView/m_btnAccept");
  const auto talk = AwaitTalk(juniperId);
  Shut(views::UIFriendView);

  for (int line = 1; line <= 12; ++line)
    juniper->Send(SendChatToPlayerMsg{Me().UserId(), Format("line {0}", line), ChatMessageContentType::Text});
  Await([&] { return talk->UnreadMsgCount() == 12; }, "twelve unread lines");
  talk->SetIsFocus(true);
  PrivateChatChannel::Instance().SendMessage("thanks!", ChatMessageContentType::Text, {});
  EXPECT_EQ(juniper->Await<ReceiveChatMessageMsg>().Message->Content, "thanks!");
  // The file takes a line of the player's once the server has: a client killed before would lose it.
  Await([&] { return ChatHistoryFile(Me().UserId(), juniperId).ReadAll().size() == 13; }, "the file to take it");

  const auto talks = profile.Path() / "chat";
  const auto beforeTheEnd = profile.Path() / "chat-before-the-end";
  if (killed) std::filesystem::copy(talks, beforeTheEnd, std::filesystem::copy_options::recursive);
  juniper.reset();
  Await([&] { return !PrivateChatChannel::Instance().GetSession(juniperId); }, "the talk to end");
  Exit();
  if (killed) {
    std::filesystem::remove_all(talks);
    std::filesystem::rename(beforeTheEnd, talks);
  }

  Play();
  juniper.emplace(server);
  juniper->EnterAs("Juniper");
  const auto again = AwaitTalk(juniperId);
  EXPECT_EQ(again->UnreadMsgCount(), 0);
  EXPECT_THAT(History(again), ElementsAre(ElementsAre("thanks!", "line 12", "line 11", "line 10", "line 9", "line 8",
                                                      "line 7", "line 6", "line 5", "line 4"),
                                          ElementsAre("line 3", "line 2", "line 1"), testing::IsEmpty()));
  juniper.reset();
  Await([&] { return !PrivateChatChannel::Instance().GetSession(juniperId); }, "the talk to end again");
}

TEST_F(PrivateHistoryJourney, ATalkWithAFriendPagesBackAfterARestart) { TalkThenComeBack(false); }

TEST_F(PrivateHistoryJourney, ATalkWithAFriendPagesBackAfterTheClientWasKilled) { TalkThenComeBack(true); }

}  // namespace
}  // namespace client
