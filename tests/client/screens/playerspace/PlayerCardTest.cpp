/*
 * Checks the card that shows another player's profile and its buttons for friendship, blocking,
 * private chat and family invitations. A test sets the friendship or family first, opens the card,
 * delivers the profile that the card asked for, then clicks and compares the request sent with
 * what the card shows. The server is scripted, so no answer comes until a test delivers it, and
 * the state between a click and its answer can be examined too.
 */
#include <gmock/gmock.h>

#include "client/chat/ChatController.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/screens/playerspace/UIPlayerInfoView.h"
#include "client/ui/Views.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/BlockMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Chat.h"
#include "views/Friend.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;

constexpr int32_t Ash = 201, Birch = 202;

// Fills in every fact that the tests read from the card; a test that needs one missing changes the
// returned object before delivering it.
Shared<PlayerInfo> Profile(int32_t id, const std::string& name) {
  auto info = New<PlayerInfo>(PlayerInfo{.UserId = id, .NickName = name, .IsOnline = true});
  info->Age = 18;
  info->City = "Lakeside";
  info->OperatingSystem = ClientOperatingSystem::Windows;
  return info;
}

// The card of another player, against a scripted server.
struct PlayerCard : support::ScreenTest {
  // An entry of the own list: UserId is the own player and FriendId the other. The profile in it
  // is named "Ash" whatever the id.
  static Shared<Friend> Entry(int32_t id, FriendState state) {
    auto entry = New<Friend>();
    entry->UserId.Set(Me);
    entry->FriendId.Set(id);
    entry->State.Set(state);
    entry->Info.Set(Profile(id, "Ash"));
    return entry;
  }

  // Runs the whole exchange: opens the card, lets it settle, checks that the profile of that
  // player was requested and delivers the given one. The card can be read as soon as this returns.
  UIPlayerInfoView& Show(int32_t id, const Shared<PlayerInfo>& info) {
    PlayerCards::ShowPlayer(id);
    Settle();
    EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, id);
    Deliver(GetPlayerInfoRspMsg{0, info});
    return driver.Get<UIPlayerInfoView>("UIPlayerInfoView");
  }
  std::string Text(std::string_view path) const { return driver.Get<Label>(path).Text(); }
};

TEST_F(PlayerCard, AFriendsHeadOpensTheirCardAndTheOwnOpensTheSpace) {
  // The friend list has to be there before the friend view opens, as the head clicked below
  // belongs to its entry.
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, FriendState::Normal)}});
  Open(views::UIFriendView);
  Click("friendPage/_headIcon");
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, Ash);
  Deliver(GetPlayerInfoRspMsg{0, Profile(Ash, "Ash")});
  EXPECT_TRUE(Showing("UIPlayerInfoView/m_card"));
  EXPECT_EQ(Text("UIPlayerInfoView/m_labLocation"), "Lakeside");
  EXPECT_EQ(Text("UIPlayerInfoView/m_labPlatform"), Language::PC());
  EXPECT_EQ(Text("UIPlayerInfoView/m_labFriend"), Language::DeleteFriend());
  Photograph(views::UIPlayerInfoView);

  Click("UIPlayerInfoView/space");
  EXPECT_FALSE(Showing("UIPlayerInfoView"));
  EXPECT_TRUE(Showing("UIPlayerSpaceView"));
}

// Two askings overlap: only the answer about the player asked for last draws.
TEST_F(PlayerCard, OnlyTheProfileOfThePlayerShownIsDrawn) {
  PlayerCards::ShowPlayer(Ash);
  // Asked without settling in between, so both requests are open when the first answer arrives.
  PlayerCards::ShowPlayer(Birch);
  Settle();
  Deliver(GetPlayerInfoRspMsg{0, Profile(Ash, "Ash")});
  EXPECT_FALSE(Showing("UIPlayerInfoView/m_card"));
  Deliver(GetPlayerInfoRspMsg{0, Profile(Birch, "Birch")});
  EXPECT_TRUE(Showing("UIPlayerInfoView/m_card"));
  EXPECT_TRUE(Shows("Birch", "UIPlayerInfoView/m_NickName"));
  // The answer that was not drawn must still end its wait; otherwise the screen would stay in its
  // waiting state.
  EXPECT_FALSE(IsWaiting());
}

// What the friend toggle sends follows the friendship, and the toggle shows the friendship, not the click.
TEST_F(PlayerCard, TheFriendToggleActsOnTheFriendship) {
  struct Case {
    std::optional<FriendState> state;
    std::string label;
    bool on;
    // What the click alone sends. It is empty for Normal because removing a friend asks for
    // confirmation first, and empty for RequestAdd because the request is already out.
    std::vector<std::string> sent;
  };
  for (const auto& [state, label, on, sent] : {
           Case{{}, Language::AddFriend(), false, {"AddFriendReqMsg"}},
           Case{FriendState::RequestAdd, Language::RequestSent(), false, {}},
           Case{FriendState::ExpectAdd, Language::AcceptFriend(), false, {"AcceptAddFriendReqMsg"}},
           Case{FriendState::Normal, Language::DeleteFriend(), true, {}},
       }) {
    SCOPED_TRACE(label);
    // Each round sets its own friendship; an empty list stands for no friendship at all.
    Deliver(NotifyInitFriendsMsg{state ? List<Shared<Friend>>{Entry(Ash, *state)} : List<Shared<Friend>>{}});
    Show(Ash, Profile(Ash, "Ash"));
    EXPECT_EQ(Text("UIPlayerInfoView/m_labFriend"), label);
    // Drops the profile request made while opening, so that SentNames holds only what the click
    // sends.
    server.ForgetSent();
    Click("UIPlayerInfoView/m_togFriend");
    EXPECT_EQ(server.SentNames(), sent);
    if (state == FriendState::Normal) {
      Answer();
      EXPECT_EQ(server.LastSent<RemoveFriendReqMsg>().FriendId, Ash);
    }
    // The click alone must not flip the toggle. For Normal it stays on even though the removal has
    // been requested, since no answer has come yet.
    EXPECT_EQ(driver.Get<Toggle>("UIPlayerInfoView/m_togFriend").IsOn(), on);
    if (!state) {
      // The answer carries the new entry, and the open card takes its label from it without being
      // shown again.
      Deliver(AddFriendRspMsg{EC::Success, Entry(Ash, FriendState::RequestAdd)});
      EXPECT_EQ(Text("UIPlayerInfoView/m_labFriend"), Language::RequestSent()) << "once the request is sent";
    }
    server.Drop();  // lets go of what waits for an answer
    server.Reconnect();
    Shut(views::UIPlayerInfoView);
  }
}

// A blocked player is unblocked on their card; a refusal leaves the toggle as the list is.
TEST_F(PlayerCard, TheBlockToggleFollowsTheBlockList) {
  Show(Ash, Profile(Ash, "Ash"));
  Click("UIPlayerInfoView/m_togBlock");
  EXPECT_EQ(server.LastSent<AddBlockReqMsg>().BlockId, Ash);
  // A refusal brings no block entry, so the toggle has to go back to off.
  Deliver(AddBlockRspMsg{EC::InvalidArg, nullptr});
  EXPECT_FALSE(driver.Get<Toggle>("UIPlayerInfoView/m_togBlock").IsOn());
  // Putting the toggle back must not count as another click, which would send a second request.
  EXPECT_EQ(server.Sent<AddBlockReqMsg>().size(), 1u);

  auto block = New<Block>();
  // UserId is the player who blocks and BlockId the one blocked.
  block->UserId.Set(Me);
  block->BlockId.Set(Ash);
  block->Info.Set(Profile(Ash, "Ash"));
  Click("UIPlayerInfoView/m_togBlock");
  Deliver(AddBlockRspMsg{0, block});
  EXPECT_TRUE(driver.Get<Toggle>("UIPlayerInfoView/m_togBlock").IsOn());
  // The same toggle now asks for the opposite, because the block list holds Ash since the last
  // answer.
  Click("UIPlayerInfoView/m_togBlock");
  EXPECT_EQ(server.LastSent<RemoveBlockReqMsg>().BlockId, Ash);
  Deliver(RemoveBlockRspMsg{0, Ash});
  EXPECT_FALSE(driver.Get<Toggle>("UIPlayerInfoView/m_togBlock").IsOn());
}

// Only an online friend can be talked to; the button leaves the card for the private talk with them.
TEST_F(PlayerCard, TheChatButtonOpensThePrivateTalkWithAnOnlineFriend) {
  struct Case {
    const char* what;
    std::optional<FriendState> state;
    bool online;
  };
  // The first three are online but no confirmed friends, and the last is a friend but offline, so
  // each case fails just one of the two conditions.
  for (const auto& [what, state, online] : {
           Case{"no friend", {}, true},
           Case{"asked", FriendState::RequestAdd, true},
           Case{"asking", FriendState::ExpectAdd, true},
           Case{"offline friend", FriendState::Normal, false},
       }) {
    SCOPED_TRACE(what);
    Deliver(NotifyInitFriendsMsg{state ? List<Shared<Friend>>{Entry(Ash, *state)} : List<Shared<Friend>>{}});
    auto info = Profile(Ash, "Ash");
    info->IsOnline = online;
    Show(Ash, info);
    EXPECT_FALSE(Showing("UIPlayerInfoView/m_btnChat"));
    Shut(views::UIPlayerInfoView);
  }

  ChatController::Instance().Init();  // the hub runs from the lobby's start
  Deliver(NotifyInitFriendsMsg{{Entry(Ash, FriendState::Normal)}});
  // Belonging to a family brings in the invitation button as well, for the fullest card.
  player->FamilyId.Set(7);
  Show(Ash, Profile(Ash, "Ash"));
  ASSERT_TRUE(Showing("UIPlayerInfoView/m_btnChat"));
  Photograph("UIPlayerInfoView-friend");  // the most buttons a card shows
  Click("UIPlayerInfoView/m_btnChat");
  Settle();  // the page is chosen once the view has opened
  EXPECT_FALSE(Showing("UIPlayerInfoView"));
  ASSERT_TRUE(Showing("UIChatView/privateChat/chatTextInput"));
  driver.Type("UIChatView/privateChat/chatTextInput/_input", "hello");
  driver.Click("UIChatView/privateChat/chatTextInput/send");
  // The receiver was never typed or picked in the chat; it comes from the card that was left.
  EXPECT_EQ(server.LastSent<SendChatToPlayerMsg>().ReceiverId, Ash);
  // Undoes the Init above, as the instance is shared with other tests.
  ChatController::Instance().UnInit();
}

// Missing facts say so, an untold age too, an unknown platform shows nothing, and inviting needs a family of one's own.
TEST_F(PlayerCard, MissingFactsAndTheFamilyInvitation) {
  auto info = Profile(Ash, "Ash");
  info->City = "";
  info->Age = 0;
  info->OperatingSystem = static_cast<ClientOperatingSystem>(42);
  Show(Ash, info);
  EXPECT_EQ(Text("UIPlayerInfoView/m_labFamily"), Language::None());
  EXPECT_EQ(Text("UIPlayerInfoView/m_labLocation"), Language::None());
  EXPECT_EQ(Text("UIPlayerInfoView/m_labPlatform"), "");
  EXPECT_EQ(Text("UIPlayerInfoView/m_labAge"), Language::None());
  EXPECT_FALSE(Showing("UIPlayerInfoView/m_btnFamilyInvite"));
  Photograph("UIPlayerInfoView-new");
  // The card is closed before the family is set, so the second showing starts afresh.
  Shut(views::UIPlayerInfoView);

  player->FamilyId.Set(7);
  Show(Ash, Profile(Ash, "Ash"));
  Photograph("UIPlayerInfoView-family");  // every button at once
  Click("UIPlayerInfoView/m_btnFamilyInvite");
  // The invitation names the player on the card, and the toast follows only after the server's
  // answer.
  EXPECT_EQ(server.LastSent<InviteJoinMyFamilyReqMsg>().InvitedUserId, Ash);
  Deliver(InviteJoinMyFamilyRspMsg{0});
  EXPECT_THAT(toasts, ElementsAre(Language::InviteFamilySuccess()));
}

}  // namespace
}  // namespace client
