/*
 * Tests the message board on a player's own space and on another's, the view for leaving a
 * message, the lobby's dot for new messages and the date text. BoardScreen opens a board and
 * delivers the pages that the server would give; the tests then click, read the last request sent
 * and deliver its reply. Many checks sit on both sides of a delivery, since the screen is expected
 * to change on the reply and not on the click. The dot tests compare request counts, because how
 * often the lobby asks is what matters there.
 */
#include <gmock/gmock.h>

#include "appcore/account/AuthController.h"
#include "client/screens/messageboard/MessageBoardRows.h"
#include "client/screens/messageboard/UIOfflineMessagePage.h"
#include "client/screens/messageboard/UIOfflineMessageSendView.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Lobby.h"
#include "views/MessageBoard.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Differs from 301, the author of every Note, so a request aimed at the board's owner cannot pass
// for one aimed at a message's author.
constexpr int32_t Other = 202;

// The timestamp grows with the id, so the newest message is also the one with the highest id: 30
// is ten seconds later than 20.
Shared<MessageBoardItem> Note(int64_t id, const std::string& text, bool isTop = false) {
  return New<MessageBoardItem>(MessageBoardItem{.Id = id,
                                                .UserId = 301,
                                                .NickName = "Juniper",
                                                .Content = text,
                                                .Timestamp = 1'700'000'000 + id,
                                                .IsTop = isTop});
}

// The board, on its page of a space, with the pages that the server gives.
struct BoardScreen : support::ScreenTest {
  // The page must be settled before the reply is delivered, so that its request has gone out. The
  // messages are given out of order, with the pinned one in the middle, so the order on screen has
  // to come from the client.
  void OpenOwnBoard() {
    PlayerCards::ShowSpace(Me, "togOfflineMessage");
    Settle();  // the page's dot asks for the newest page
    Deliver(MessageBoardGetLatestReceivedItemsRspMsg{
        0, {Note(20, "Twenty"), Note(10, "Pinned", true), Note(30, "Thirty")}, 0});
  }

  // Another player's space, turned to their board, which is asked for.
  void OpenTheirBoard() {
    // The player's info is delivered first, then the request for the board is checked, and only
    // then does the board's page arrive.
    PlayerCards::ShowSpace(Other, "togOfflineMessage");
    Settle();
    Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = Other, .NickName = "Juniper"})});
    EXPECT_EQ(server.LastSent<MessageBoardGetMoreOtherReceivedItemsReqMsg>().UserId, Other);
    Deliver(MessageBoardGetMoreOtherReceivedItemsRspMsg{0, Other, {Note(5, "Theirs")}});
  }

  // The index runs over all the rows found, without the filter for active ones that Shown applies,
  // so the two agree only while no inactive row comes earlier. An index past the end throws from
  // at().
  Node& Row(size_t index) const {
    return driver.Get("m_OfflineMessagePage").GetComponentsInChildren<UIOfflineMessageItem>().at(index)->GetNode();
  }

  std::vector<int64_t> Shown() const {
    std::vector<int64_t> ids;
    for (const auto& row : driver.Get("m_OfflineMessagePage").GetComponentsInChildren<UIOfflineMessageItem>()) {
      if (row->GetNode().ActiveInHierarchy()) ids.push_back(row->ItemId());
    }
    return ids;
  }
};

TEST_F(BoardScreen, TheOwnBoardShowsItsPinFirstAndMarksNewMessagesRead) {
  OpenOwnBoard();
  // The pin leads although 10 is the oldest; the rest follow newest first.
  EXPECT_THAT(Shown(), ElementsAre(10, 30, 20));
  EXPECT_TRUE(Showing("m_OfflineMessagePage/clearAll"));
  EXPECT_TRUE(Showing("m_OfflineMessagePage/remove"));
  // Reading is reported up to the newest message, 30, and not up to the pinned 10 that stands at
  // the top.
  EXPECT_EQ(server.LastSent<MessageBoardReadLatestReceivedItemsReqMsg>().ItemId, 30);
  // The dot stays lit until the server confirms the reading.
  EXPECT_TRUE(Showing("m_OfflineMessagePage/pageDot"));
  Deliver(MessageBoardReadLatestReceivedItemsRspMsg{0});
  EXPECT_FALSE(Showing("m_OfflineMessagePage/pageDot"));
  Pass(1000);
  Photograph("OfflineMessagePage");

  // Row 1 is message 30, below the pin. It leaves the list after the server's reply, which names
  // it again.
  driver.Click(*Row(1).Find("remove"));
  Answer();
  EXPECT_EQ(server.LastSent<MessageBoardRemoveReceivedItemReqMsg>().ItemId, 30);
  Deliver(MessageBoardRemoveReceivedItemRspMsg{0, 30});
  EXPECT_THAT(Shown(), ElementsAre(10, 20));

  Click("m_OfflineMessagePage/clearAll");
  Answer();
  server.LastSent<MessageBoardClearReceivedItemsReqMsg>();
  Deliver(MessageBoardClearReceivedItemsRspMsg{0});
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_TRUE(Showing("m_OfflineMessagePage/m_empty"));
}

TEST_F(BoardScreen, AnotherBoardOffersNoOwnerButtonsAndLeavesNewOwnMessagesUnread) {
  OpenOwnBoard();
  Deliver(MessageBoardReadLatestReceivedItemsRspMsg{0});
  // Opening the own board has already sent a read request, so later requests are judged against
  // this count.
  const size_t reads = server.Sent<MessageBoardReadLatestReceivedItemsReqMsg>().size();
  OpenTheirBoard();
  EXPECT_THAT(Shown(), ElementsAre(5));
  Pass(1000);
  Photograph("OfflineMessagePage-Theirs");
  EXPECT_FALSE(Showing("m_OfflineMessagePage/remove"));
  EXPECT_FALSE(Showing("m_OfflineMessagePage/pin"));
  EXPECT_FALSE(Showing("m_OfflineMessagePage/clearAll"));
  EXPECT_FALSE(Showing("m_OfflineMessagePage/m_OfflineMessageHint"));

  // A new message for the player's own board arrives while another's board is on show. It has not
  // been seen, so no read request may follow.
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {Note(40, "Forty")}, 30});
  EXPECT_EQ(server.Sent<MessageBoardReadLatestReceivedItemsReqMsg>().size(), reads);

  Click("m_OfflineMessagePage/like");
  EXPECT_EQ(server.LastSent<MessageBoardLikeReqMsg>().TargetId, Other);
  Deliver(MessageBoardLikeRspMsg{0, Other, 5});
  EXPECT_TRUE(driver.Get("m_OfflineMessagePage/m_imgLike").Get("liked").AsBool());
  Pass(1000);
  Click("m_OfflineMessagePage/send");  // nothing typed: nothing sent
  EXPECT_THAT(server.Sent<MessageBoardSendReqMsg>(), IsEmpty());
  Type("m_OfflineMessagePage/m_edtText", "Hello there");
  Click("m_OfflineMessagePage/send");
  EXPECT_EQ(server.LastSent<MessageBoardSendReqMsg>().ReceiverId, Other);
  Deliver(MessageBoardSendRspMsg{0});
  // A message that was accepted makes the page ask for the board again, and the text field is
  // emptied.
  EXPECT_EQ(server.LastSent<MessageBoardGetMoreOtherReceivedItemsReqMsg>().UserId, Other);
  EXPECT_EQ(driver.Get<TextField>("m_OfflineMessagePage/m_edtText").Text(), "");
}

// A message's head opens its author's card, and from there the author can be answered on their own board.
TEST_F(BoardScreen, AMessagesHeadOpensItsAuthorsCardWhichLeavesThemAMessage) {
  OpenOwnBoard();
  driver.Click(*Row(0).Find("m_HeadIcon"));
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIPlayerInfoView));
  // The card is asked for by the author's id, not by that of the board's owner.
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, 301);
  Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = 301, .NickName = "Juniper"})});
  Open("UIPlayerInfoView/message", views::UIOfflineMessageSendView);
  EXPECT_TRUE(Shows("Juniper", "UIOfflineMessageSendView/m_labName"));
  Type("UIOfflineMessageSendView/m_edtText", "Thanks!");
  Click("UIOfflineMessageSendView/send");
  EXPECT_EQ(server.LastSent<MessageBoardSendReqMsg>().ReceiverId, 301);
}

TEST_F(BoardScreen, TheLeaveAMessageViewCountsWhatTheDayStillAllows) {
  // One message already sent to Other and three to 203 make four in all. The allowance for Other
  // therefore falls by 1, while the day's total falls by 4.
  for (const auto& [target, sent] : {std::pair(Other, 1), std::pair(203, 3)}) {
    auto limit = New<MessageBoardLimit>();
    limit->TargetId.Set(target);
    limit->SentTimes.Set(sent);
    player->MessageBoardLimits.Add(target, limit);
  }
  auto& view = Open<UIOfflineMessageSendView>(views::UIOfflineMessageSendView);
  view.Refresh(PlayerInfo{.UserId = Other, .NickName = "Juniper"});
  driver.Step();
  // The maxima are read from the configuration, so the expected texts follow it when it is
  // changed.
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
  // A shared_ptr built with a deleter calls it even for a null pointer, so this signs the player
  // out whenever the test's scope ends. Without it the singleton would stay signed in for later
  // tests.
  const std::shared_ptr<void> signOut(nullptr, [](void*) { AuthController::Instance().IsLogined = false; });
  Open(views::UILobbyView);
  const auto asked = [this] { return server.Sent<MessageBoardGetLatestReceivedItemsReqMsg>().size(); };
  EXPECT_GE(asked(), 1u);
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {}, 0});
  EXPECT_FALSE(Showing("UILobbyView/newNotes"));

  Open("UILobbyView/myHead", "UIPlayerSpaceView");
  // Counted once the space is open, so that only what its closing sends enters the comparison.
  const size_t before = asked();
  Shut("UIPlayerSpaceView");
  EXPECT_EQ(asked(), before + 1);
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {Note(50, "New")}, 10});
  EXPECT_TRUE(Showing("UILobbyView/newNotes"));
  Photograph("UILobbyView-newNotes");

  Open("UILobbyView/myHead", "UIPlayerSpaceView");
  const size_t lit = asked();
  Shut("UIPlayerSpaceView");
  EXPECT_EQ(asked(), lit);  // nothing more to learn while it is lit

  // The own head leads to the board, and reading it puts the dot out.
  Open("UILobbyView/myHead", "UIPlayerSpaceView");
  Click("UIPlayerSpaceView/togOfflineMessage");
  // Turning to the board marks it read up to 50, the message that lit the dot.
  EXPECT_EQ(server.LastSent<MessageBoardReadLatestReceivedItemsReqMsg>().ItemId, 50);
  Deliver(MessageBoardReadLatestReceivedItemsRspMsg{0});
  Shut("UIPlayerSpaceView");
  EXPECT_FALSE(Showing("UILobbyView/newNotes"));
}

// A player who rests on the lobby learns of a message left meanwhile, without going anywhere; a lit dot asks nothing.
TEST_F(BoardScreen, TheLobbyDotLooksAgainWhileTheLobbyStaysOpen) {
  AuthController::Instance().IsLogined = true;
  const std::shared_ptr<void> signOut(nullptr, [](void*) { AuthController::Instance().IsLogined = false; });
  Open(views::UILobbyView);
  const auto asked = [this] { return server.Sent<MessageBoardGetLatestReceivedItemsReqMsg>().size(); };
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {}, 0});
  const size_t first = asked();
  // No request comes during the first 20000 and exactly one within the next 11000, so the lobby's
  // wait ends somewhere between the two. The earlier reply left the dot dark, which is what keeps
  // the lobby asking.
  Pass(20000);
  EXPECT_EQ(asked(), first) << "not at every frame";
  Pass(11000);
  EXPECT_EQ(asked(), first + 1);
  EXPECT_FALSE(Showing("UILobbyView/newNotes"));
  Deliver(MessageBoardGetLatestReceivedItemsRspMsg{0, {Note(50, "New")}, 10});
  EXPECT_TRUE(Showing("UILobbyView/newNotes"));
  // Long enough for the wait to have run out at least twice more, had the dot been dark.
  Pass(90000);
  EXPECT_EQ(asked(), first + 1) << "nothing more to learn while it is lit";
}

// Each part in its own width, so that the times of a page line up: "2026-12-31 14:13:6" read as a slip.
TEST(BoardDate, PadsEachPartToItsWidth) {
  // The first case has one digit in each part after the year; the second needs padding in its
  // seconds alone, where 6 must become 06.
  const std::pair<DateTime, const char*> cases[] = {
      {DateTime(2023, 5, 7, 9, 3, 5, DateTimeKind::Local), "2023-05-07 09:03:05"},
      {DateTime(2026, 12, 31, 14, 13, 6, DateTimeKind::Local), "2026-12-31 14:13:06"}};
  for (const auto& [local, text] : cases) {
    // The local time is turned into whole seconds since the Unix epoch in UTC. BoardDateText has
    // to turn that back into local time, so the expected text holds in whatever time zone the test
    // runs.
    const auto timestamp = (local.ToUniversalTime() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    EXPECT_EQ(BoardDateText(timestamp), text);
  }
}

}  // namespace
}  // namespace client
