/*
 * Plays a player's life with families through the client's own screens, while Juniper speaks to
 * the same server through a protocol client. The first test has the player join, talk, be removed,
 * join again and leave as a member; the second has the player found a family and run it as its
 * head. Each step acts on one side and then waits for its effect on the other, so the order of
 * steps within a test matters. The fixture's helpers tell which page the family view is on and
 * pick the family's news out of its talk.
 */
#include <gmock/gmock.h>

#include "appcore/managers/social/FamilyManager.h"
#include "client/chat/FamilyChatChannel.h"
#include "client/screens/family/FamilyTexts.h"
#include "client/ui/Views.h"
#include "journeys/support/Journey.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Chat.h"
#include "views/Family.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

// The first test sits out the join cooldown, set to 8 here, with a limit of 30 on its wait: a
// longer cooldown needs a longer wait there.
struct FamilyJourney : support::Journey {
  FamilyJourney()
      : Journey({{"Server/SocialTuning.json", R"({"RobotAnswerDelay": 1})"}, {"Misc.json", R"({"JoinFamilyCd": 8})"}}) {
  }

  // Dereferences at once, so call it only while the player is in a family; checks for having none
  // ask FamilyManager directly.
  static const Family& MyFamily() { return *FamilyManager::MyFamily(); }

  // Juniper founds a family of her own, and returns its id.
  static int64_t Found(support::ProtocolClient& juniper, const std::string& name) {
    // The request goes in Juniper's name, so she must have entered before this.
    return juniper.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{name}).Family->FamilyId();
  }

  // The kinds of family news that the family's talk holds, oldest first.
  static std::vector<FamilyChatChannel::MessageType> News() {
    std::vector<FamilyChatChannel::MessageType> news;
    // Lines without a system type are passed over, so ordinary talk changes neither the count nor
    // the order of the news.
    for (const auto& line : FamilyChatChannel::Instance().HistoryRecords())
      if (const auto type = FamilyChatChannel::Instance().SystemTypeOf(line)) news.push_back(*type);
    return news;
  }

  void AwaitFamilyPage(const std::string& name) {
    AwaitNode("UIFamilyView/m_FamilyPage");
    AwaitText(name, "UIFamilyView/m_labFamilyName");
  }
};

TEST_F(FamilyJourney, APlayerIsInvitedInFindsAnotherFamilyJoinsAndLeaves) {
  Play();
  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  const int64_t willow = Found(juniper, "Willow");

  Open("UILobbyView/family", views::UIFamilyView);
  AwaitText("Sunbeam", "UIFamilyView/m_ItemRoot");
  Photograph("UIFamilyView-list");
  juniper.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{MyRecord().UserId()});
  AwaitNode("UIFamilyView/invitations/m_image");
  Open("UIFamilyView/invitations", views::UIFamilyInvitedView);
  AwaitText("Willow", views::UIFamilyInvitedView);
  Photograph(views::UIFamilyInvitedView);
  Click("UIFamilyInvitedView/accept");
  AwaitClosed(views::UIFamilyInvitedView);
  AwaitFamilyPage("Willow");
  // The id returned at the founding proves that this is Juniper's family, not merely one of the
  // same name.
  EXPECT_EQ(MyFamily().FamilyId(), willow);
  // A plain member may leave but gets no way to manage; the founder in the other test does find
  // the manage button.
  EXPECT_TRUE(driver->Find("UIFamilyView/leave"));
  EXPECT_FALSE(driver->Find("UIFamilyView/manage"));
  EXPECT_EQ(juniper.Await<SystemMessageJoinFamilyMsg>().MemberId, MyRecord().UserId());
  driver->ClickText("Juniper", "UIFamilyView/m_MemberRoot");  // the head of the family, in her space
  AwaitText("Juniper", "UIFamilyView/m_labSelectNickName");
  Open("UIFamilyView/visitSpace", views::UIPlayerSpaceView);
  AwaitText("Juniper", "UIPlayerSpaceView/m_labNickName");
  AwaitText("Willow", "UIPlayerSpaceView/m_labFamilyName");
  Shut(views::UIPlayerSpaceView);

  // The family's talk, from the lobby's chat: her line reaches the player, the player's reaches her.
  Shut(views::UIFamilyView);
  juniper.Send(SendChatToFamilyMsg{"Welcome!", ChatMessageContentType::Text});
  // Taking her own echo here also clears the way: otherwise the next wait for a chat message would
  // get "Welcome!" instead of the player's "Thanks".
  EXPECT_EQ(juniper.Await<ReceiveChatMessageMsg>().Message->Content, "Welcome!");  // the sender hears it too
  Open("UILobbyView/chat", views::UIChatView);
  Click("UIChatView/family");
  AwaitText("Welcome!", "UIChatView/familyMsgList");
  Type("UIChatView/chatTextInput/_input", "Thanks");
  Click("UIChatView/chatTextInput/send");
  const auto heard = juniper.Await<ReceiveChatMessageMsg>().Message;
  EXPECT_EQ(heard->Content, "Thanks");
  EXPECT_EQ(heard->ChatType, ChatType::Family);
  EXPECT_EQ(heard->Sender->UserId, MyRecord().UserId());
  Shut(views::UIChatView);
  // The family page must be up again before the removal, so that the open view is seen to fall
  // back to the list.
  Open("UILobbyView/family", views::UIFamilyView);
  AwaitFamilyPage("Willow");

  juniper.Ask<KickoutFamilyRspMsg>(KickoutFamilyReqMsg{MyRecord().UserId()});
  AwaitNode("UIFamilyView/m_FamilyListPage");
  AwaitText("Maple", "UIFamilyView/m_ItemRoot");  // back on the list, it goes on to the second page
  Click("UIFamilyView/browse");
  AwaitText("Willow", "UIFamilyView/m_ItemRoot");
  // Typed in lower case to show that the search finds "Comet" whatever the case.
  Type("UIFamilyView/m_labSearch", "comet");
  Click("UIFamilyView/search");
  AwaitText("Comet", "UIFamilyView/m_ItemRoot");
  // This path names no family, so the click must come after the wait for Comet's row.
  Click("UIFamilyView/m_ItemRoot/join");
  AwaitToast(Language::JoinFamilySuccess());
  AwaitFamilyPage("Comet");  // its robot head took the player in

  Click("UIFamilyView/leave");
  Answer();
  AwaitNode("UIFamilyView/m_FamilyListPage");
  AwaitNode("UIFamilyView/m_joinFamilyCdTimeHint");
  Await([this] { return !driver->Find("UIFamilyView/m_joinFamilyCdTimeHint"); }, "the cooldown to end", 30);
  EXPECT_FALSE(FamilyManager::MyFamily());
  juniper.ForgetUnread();
}

TEST_F(FamilyJourney, AHeadTakesInRetitlesRemovesAndDissolvesTheFamily) {
  Play();
  Open("UILobbyView/family", views::UIFamilyView);
  AwaitText("Sunbeam", "UIFamilyView/m_ItemRoot");
  // Read before the founding, so that the difference afterwards is exactly the cost.
  const int32_t coins = MyRecord().Coin();
  Click("UIFamilyView/create");
  Type("UIInputDialogView/m_input", "Orchard");
  Click("UIInputDialogView/confirm");
  AwaitFamilyPage("Orchard");
  EXPECT_EQ(MyRecord().Coin(), coins - Misc::Get()->CreateFamilyCost);
  EXPECT_TRUE(driver->Find("UIFamilyView/manage"));

  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  const auto found = juniper.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{"orch", 0});
  // Stops the test here, since the next line indexes the first result.
  ASSERT_EQ(found.SearchResults.size(), 1U);
  juniper.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{found.SearchResults[0]->FamilyId});
  AwaitNode("UILobbyView/family/joinFamilyReqHint");

  Open("UIFamilyView/manage", views::UIFamilyManagementView);
  Click("UIFamilyManagementView/Requests");
  AwaitText("Juniper", "UIFamilyManagementView/_requestRows");
  Photograph("UIFamilyManagementView-requests");
  Click("UIFamilyManagementView/_requestRows/accept");
  juniper.Await<NotifyJoinFamilyMsg>();
  // Juniper's notice and the client's own member count arrive separately; the member rows are
  // looked at only once both have.
  Await([] { return MyFamily().MemberCount() == 2; }, "the new member");

  Click("UIFamilyManagementView/Member");
  AwaitText("Juniper", "UIFamilyManagementView/_memberRows");
  const auto choosers = driver->Get("UIFamilyManagementView/_memberRows").GetComponentsInChildren<Dropdown>();
  ASSERT_EQ(choosers.size(), 2U);
  // The chooser is set by the identity's number, so its options must keep the order of the enum.
  // Index 1 is Juniper's row, after the head's.
  choosers[1]->SetValue(static_cast<int>(FamilyIdentity::Daughter));
  AwaitToast(Language::ModifyIdentitySuccess());
  EXPECT_EQ(MyFamily().FamilyMembers.GetValue(juniper.UserId())->Identity(), FamilyIdentity::Daughter);
  Photograph(views::UIFamilyManagementView);

  // The rows may hold other buttons, so only those named "kick" are gathered, in row order: the
  // head's, then Juniper's.
  std::vector<Ref<Button>> kicks;
  for (const auto& button : driver->Get("UIFamilyManagementView/_memberRows").GetComponentsInChildren<Button>())
    if (button->GetNode().Name() == "kick") kicks.push_back(button);
  ASSERT_EQ(kicks.size(), 2U);
  EXPECT_FALSE(kicks[0]->IsInteractable());  // the head's own
  driver->Click(kicks[1]->GetNode());
  Answer();
  juniper.Await<NotifyKickedoutFamilyMsg>();
  Await([] { return MyFamily().MemberCount() == 1; }, "the removal");
  // Each change was told to the family as news in its talk, the head's own offer to name the newcomer among them.
  using Kind = FamilyChatChannel::MessageType;
  Await([] { return News().size() >= 4; }, "the news of the changes");
  // The match is exact: a fifth piece of news would fail it. Taking Juniper in gives the first
  // two, her new title the third, and her removal counts as LeaveFamily.
  EXPECT_THAT(News(),
              testing::ElementsAre(Kind::JoinFamily, Kind::ManageJoinFamily, Kind::IdentityChanged, Kind::LeaveFamily));

  Click("UIFamilyManagementView/Logs");
  // Juniper is no longer a member by now, so the log must still name those who have gone.
  AwaitText("Juniper", "UIFamilyManagementView/_logRows");
  Photograph("UIFamilyManagementView-log");

  Click("UIFamilyManagementView/dissolve");
  Answer();
  AwaitClosed(views::UIFamilyManagementView);
  AwaitNode("UIFamilyView/m_FamilyListPage");
  EXPECT_FALSE(FamilyManager::MyFamily());
  juniper.ForgetUnread();
}

}  // namespace
}  // namespace client
