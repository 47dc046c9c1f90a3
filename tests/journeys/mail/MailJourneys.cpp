#include <gmock/gmock.h>

#include "client/screens/messageboard/MessageBoardRows.h"
#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/account/InviteCode.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/social/mail/Mail.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Award.h"
#include "views/Common.h"
#include "views/Invite.h"
#include "views/Lobby.h"
#include "views/Mail.h"
#include "views/MessageBoard.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using MailJourney = support::Journey;

TEST_F(MailJourney, TheWelcomeGiftIsTakenAndTheMailDeleted) {
  Play();
  AwaitNode("UILobbyView/unreadMail");
  Open("UILobbyView/mail", views::UIMailView);
  AwaitText("Welcome to Twinpath!", "m_DetailPanel");
  Photograph("UIMailView");
  const int32_t coins = MyRecord().Coin();
  Click("UIMailView/_takeBtn");
  AwaitView(views::UIAwardView);
  Await([&] { return MyRecord().Coin() > coins; }, "the attachment's coins");
  Click("UIAwardView/m_buttonText");
  AwaitClosed(views::UIAwardView);

  Click("UIMailView/deleteShown");
  Answer();
  AwaitNode("UIMailView/m_empty");
  EXPECT_TRUE(MyRecord().Mails.empty());
}

// A friend who starts with the player's invite code raises the count, and the invitation's mail comes while the
// player is deleting others: the batch takes only the mails that were marked.
TEST_F(MailJourney, AnInvitationsMailArrivesDuringABatchDeleteAndStays) {
  Configure(R"({"ControlSwitches": {"InviteFriendBtn": true}})");
  Play();  // a new player goes straight to the lobby
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIShareView));
  Exit();
  Play();
  AwaitView(views::UIShareView);  // the lobby's entry pop-up
  AwaitText(InviteCode::Encode(MyRecord().UserId()), "UIShareView/code");
  EXPECT_EQ(driver->Get<Label>("UIShareView/count").Text(), "0");
  Shut(views::UIShareView);

  Open("UILobbyView/mail", views::UIMailView);
  AwaitText("Welcome to Twinpath!", "UIMailView/_mailTitleList");
  Click("UIMailView/_mailTitleList/mark");
  Click("UIMailView/deleteMarked");
  AwaitView(views::UIConfirmDialogView);

  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  EXPECT_EQ(juniper.Ask<BindInviterRspMsg>(BindInviterReqMsg{MyRecord().UserId()}).ErrorCode, EC::Success);
  Await([] { return MyRecord().Mails.Count() == 2; }, "the invitation's mail");
  Answer();
  Await([] { return MyRecord().Mails.Count() == 1; }, "the marked mail to go");
  EXPECT_EQ(MyRecord().Mails.Values().front()->Title(), "A friend took your invitation");
  AwaitText("A friend took your invitation", "UIMailView/_mailTitleList");
  EXPECT_FALSE(driver->Shows("Welcome to Twinpath!", "UIMailView/_mailTitleList"));
  Shut(views::UIMailView);

  Open("UILobbyView/share", views::UIShareView);
  AwaitText("1", "UIShareView/count");
}

// A robot greets a newcomer on their board, and the dot on their head in the lobby says so until they have read it.
TEST_F(MailJourney, AnUnreadGreetingLightsTheDotOnTheHead) {
  Play();
  driver->Advance(1);
  const std::string dot = "UILobbyView/myHead/newNotes";
  EXPECT_TRUE(driver->Find(dot));
  Open("UILobbyView/myHead", views::UIPlayerSpaceView);
  Click("UIPlayerSpaceView/togOfflineMessage");
  AwaitText("Welcome to Twinpath! See you on the board", "m_OfflineMessagePage");
  Shut(views::UIPlayerSpaceView);
  Await([&] { return !driver->Find(dot); }, "the dot to go out");
}

// The own board is a page of the own space; a message's head leads to its author's card, and from there to their
// board, in their space.
TEST_F(MailJourney, BoardMessagesAreWrittenPinnedAnsweredAndCleared) {
  Play();
  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  const int32_t me = MyRecord().UserId();
  ASSERT_EQ(juniper.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{me, "Hello from Juniper"}).ErrorCode, 0);

  const auto openOwnBoard = [&] {
    Open("UILobbyView/myHead", views::UIPlayerSpaceView);
    Click("UIPlayerSpaceView/togOfflineMessage");
  };
  openOwnBoard();
  AwaitText("Hello from Juniper", "m_OfflineMessagePage");
  AwaitText("Welcome to Twinpath! See you on the board", "m_OfflineMessagePage");  // a robot greets a newcomer

  const auto juniperRow = [&]() -> engine::Node& {
    for (const auto& row : driver->Get("m_OfflineMessagePage").GetComponentsInChildren<UIOfflineMessageItem>()) {
      const auto message = row->GetNode().Find("m_labMessage");
      if (row->GetNode().ActiveInHierarchy() && message &&
          message->GetComponent<Label>()->Text() == "Hello from Juniper")
        return row->GetNode();
    }
    throw std::runtime_error("No row for Juniper's message");
  };
  driver->Click(*juniperRow().Find("pin"));
  Await([&] { return juniperRow().Find("pinned")->ActiveInHierarchy(); }, "the pin");

  Type("m_OfflineMessagePage/m_edtText", "Thanks, Juniper!");
  Click("m_OfflineMessagePage/send");
  AwaitText("Thanks, Juniper!", "m_OfflineMessagePage");
  const auto seen =
      juniper.Ask<MessageBoardGetMoreOtherReceivedItemsRspMsg>(MessageBoardGetMoreOtherReceivedItemsReqMsg{me, 0});
  ASSERT_GE(seen.Items.size(), 3u);
  EXPECT_EQ(seen.Items[0]->Content, "Hello from Juniper");  // pinned, then the newest
  EXPECT_EQ(seen.Items[1]->Content, "Thanks, Juniper!");

  // An answer on Juniper's own board, left from her card.
  driver->Click(*juniperRow().Find("m_HeadIcon"));
  AwaitView(views::UIPlayerInfoView);
  AwaitText("Juniper", "UIPlayerInfoView");
  Open("UIPlayerInfoView/message", views::UIOfflineMessageSendView);
  Type("UIOfflineMessageSendView/m_edtText", "Come and race!");
  Click("UIOfflineMessageSendView/send");
  AwaitClosed(views::UIOfflineMessageSendView);
  Click("UIPlayerInfoView/space");
  AwaitClosed(views::UIPlayerInfoView);
  AwaitText("Juniper", "UIPlayerSpaceView/m_labNickName");
  Click("UIPlayerSpaceView/togOfflineMessage");
  AwaitText("Come and race!", "m_OfflineMessagePage");
  EXPECT_FALSE(driver->Find("m_OfflineMessagePage/clearAll")) << "only the owner clears a board";
  Shut(views::UIPlayerSpaceView);

  openOwnBoard();
  AwaitText("Thanks, Juniper!", "m_OfflineMessagePage");
  Click("m_OfflineMessagePage/clearAll");
  Answer();
  AwaitNode("m_OfflineMessagePage/m_empty");
}

}  // namespace
}  // namespace client
