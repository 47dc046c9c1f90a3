#include <gmock/gmock.h>

#include "appcore/account/AuthController.h"
#include "client/screens/messageboard/MessageBoardRows.h"
#include "client/screens/messageboard/UIOfflineMessagePage.h"
#include "client/screens/messageboard/UIOfflineMessageSendView.h"
#include "client/ui/Views.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"
#include "views/Mail.h"
#include "views/MessageBoard.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Other = 202;

Shared<MessageBoardItem> Note(int64_t id, const std::string& text, bool isTop = false) {
  return New<MessageBoardItem>(MessageBoardItem{.Id = id,
                                                .UserId = 301,
                                                .NickName = "Juniper",
                                                .Content = text,
                                                .Timestamp = 1'700'000'000 + id,
                                                .IsTop = isTop});
}

// The board, on the mailbox's second page, with the pages that the server gives.
struct BoardScreen : support::ScreenTest {
  void OpenOwnBoard() {
    Open(views::UIMailView);
    Click("togBoard");  // its dot asks for the newest page
    Deliver(MessageBoardGetLatestReceivedItemsRspMsg{
        0, {Note(20, "Twenty"), Note(10, "Pinned", true), Note(30, "Thirty")}, 0});
  }

  UIOfflineMessagePage& Page() const { return driver.Get<UIOfflineMessagePage>("m_board"); }

  std::vector<int64_t> Shown() const {
    std::vector<int64_t> ids;
    for (const auto& row : driver.Get("m_board").GetComponentsInChildren<UIOfflineMessageItem>()) {
      if (row->GetNode().ActiveInHierarchy()) ids.push_back(row->ItemId());
    }
    return ids;
  }
};

TEST_F(BoardScreen, TheOwnBoardShowsItsPinFirstAndMarksNewMessagesRead) {
  OpenOwnBoard();
  EXPECT_THAT(Shown(), ElementsAre(10, 30, 20));
  EXPECT_TRUE(Showing("m_board/clearAll"));
  EXPECT_TRUE(Showing("m_board/remove"));
  EXPECT_EQ(server.LastSent<MessageBoardReadLatestReceivedItemsReqMsg>().ItemId, 30);
  EXPECT_TRUE(Showing("m_board/pageDot"));
  Deliver(MessageBoardReadLatestReceivedItemsRspMsg{0});
  EXPECT_FALSE(Showing("m_board/pageDot"));
  Pass(1000);
  Photograph("OfflineMessagePage");

  driver.Click(*driver.Get("m_board").GetComponentsInChildren<UIOfflineMessageItem>()[1]->GetNode().Find("remove"));
  Answer();
  EXPECT_EQ(server.LastSent<MessageBoardRemoveReceivedItemReqMsg>().ItemId, 30);
  Deliver(MessageBoardRemoveReceivedItemRspMsg{0, 30});
  EXPECT_THAT(Shown(), ElementsAre(10, 20));

  Click("m_board/clearAll");
  Answer();
  server.LastSent<MessageBoardClearReceivedItemsReqMsg>();
  Deliver(MessageBoardClearReceivedItemsRspMsg{0});
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_TRUE(Showing("m_board/m_empty"));
}

TEST_F(BoardScreen, AnotherBoardOffersNoOwnerButtonsAndLeavesNewOwnMessagesUnread) {
  OpenOwnBoard();
  Deliver(MessageBoardReadLatestReceivedItemsRspMsg{0});
  const size_t reads = server.Sent<MessageBoardReadLatestReceivedItemsReqMsg>().size();
  Deliver(MessageBoardGetMoreOtherReceivedItemsRspMsg{0, Other, {Note(5, "Theirs")}});
  Page().Refresh(Other);
  driver.Step();
  EXPECT_THAT(Shown(), ElementsAre(5));
  EXPECT_FALSE(Showing("m_board/remove"));
  EXPECT_FALSE(Showing("m_board/pin"));
  EXPECT_FALSE(Showing("m_board/clearAll"));
  EXPECT_FALSE(Showing("m_board/m_OfflineMessageHint"));

  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {Note(40, "Forty")}, 30});
  EXPECT_EQ(server.Sent<MessageBoardReadLatestReceivedItemsReqMsg>().size(), reads);

  Click("m_board/like");
  EXPECT_EQ(server.LastSent<MessageBoardLikeReqMsg>().TargetId, Other);
  Deliver(MessageBoardLikeRspMsg{0, Other, 5});
  EXPECT_TRUE(driver.Get("m_board/m_imgLike").Get("liked").AsBool());
  Pass(1000);
  Click("m_board/send");  // nothing typed: nothing sent
  EXPECT_THAT(server.Sent<MessageBoardSendReqMsg>(), IsEmpty());
  Type("m_board/m_edtText", "Hello there");
  Click("m_board/send");
  EXPECT_EQ(server.LastSent<MessageBoardSendReqMsg>().ReceiverId, Other);
  Deliver(MessageBoardSendRspMsg{0});
  EXPECT_EQ(server.LastSent<MessageBoardGetMoreOtherReceivedItemsReqMsg>().UserId, Other);
  EXPECT_EQ(driver.Get<TextField>("m_board/m_edtText").Text(), "");
}

TEST_F(BoardScreen, TheLeaveAMessageViewCountsWhatTheDayStillAllows) {
  for (const auto& [target, sent] : {std::pair(Other, 1), std::pair(203, 3)}) {
    auto limit = New<MessageBoardLimit>();
    limit->TargetId.Set(target);
    limit->SentTimes.Set(sent);
    player->MessageBoardLimits.Add(target, limit);
  }
  auto& view = Open<UIOfflineMessageSendView>(views::UIOfflineMessageSendView);
  view.Refresh(PlayerInfo{.UserId = Other, .NickName = "Juniper"});
  driver.Step();
  const Misc& misc = *Misc::Get();
  EXPECT_TRUE(Shows(Format("{0} more to them", misc.MaxMessageBoardEveryoneSentTimes - 1)));
  EXPECT_TRUE(Shows(Format("{0} more in all", misc.MaxMessageBoardTotalSentTimes - 4)));
  Photograph("UIOfflineMessageSendView");

  Click("UIOfflineMessageSendView/send");  // an empty text goes too; the server says why it refuses
  EXPECT_EQ(server.LastSent<MessageBoardSendReqMsg>().ReceiverId, Other);
  Deliver(MessageBoardSendRspMsg{0});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIOfflineMessageSendView));
}

TEST_F(BoardScreen, TheLobbyDotAsksAgainWhenThePlayerComesBackUnlessItIsLit) {
  AuthController::Instance().IsLogined = true;
  const std::shared_ptr<void> signOut(nullptr, [](void*) { AuthController::Instance().IsLogined = false; });
  Open(views::UILobbyView);
  const auto asked = [this] { return server.Sent<MessageBoardGetLatestReceivedItemsReqMsg>().size(); };
  EXPECT_GE(asked(), 1u);
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {}, 0});
  EXPECT_FALSE(Showing("UILobbyView/newNotes"));

  Open("UILobbyView/mail", "UIMailView");
  const size_t before = asked();  // the board page's own dot asks too
  Shut("UIMailView");
  EXPECT_EQ(asked(), before + 1);
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {Note(50, "New")}, 10});
  EXPECT_TRUE(Showing("UILobbyView/newNotes"));

  Open("UILobbyView/mail", "UIMailView");
  const size_t lit = asked();
  Shut("UIMailView");
  EXPECT_EQ(asked(), lit);  // nothing more to learn while it is lit
}

TEST(BoardDate, IsWrittenWithoutLeadingZeros) {
  const DateTime local(2023, 5, 7, 9, 3, 5, DateTimeKind::Local);
  const auto timestamp = (local.ToUniversalTime() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
  EXPECT_EQ(BoardDateText(timestamp), "2023-5-7 9:3:5");
}

}  // namespace
}  // namespace client
