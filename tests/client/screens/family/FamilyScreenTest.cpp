/*
 * Drives the family view, its management, the invitations and the views that open from them,
 * against a scripted server. State reaches the views in two ways: Deliver hands over an answer or
 * a notification, and tests also change the shared family and player records directly, after which
 * a step of the driver lets the views catch up. The management tests start with a family already
 * set in FamilyManager; others join one by message or set it themselves. Requests and toasts add
 * up until cleared, so exact matches on them depend on the order of the steps.
 */
#include <gmock/gmock.h>

#include <array>

#include "appcore/managers/social/FamilyManager.h"
#include "client/screens/family/FamilyPages.h"
#include "client/screens/family/FamilyRows.h"
#include "client/screens/family/FamilyTexts.h"
#include "client/ui/Views.h"
#include "client/widgets/player/FamilyIdentityExtension.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/economy/VipMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Common.h"
#include "views/Family.h"
#include "views/Lobby.h"
#include "views/PlayerSpace.h"
#include "views/Share.h"
#include "views/VIP.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Ash = 201, Birch = 202;

Shared<FamilyMember> MemberOf(int32_t userId, const std::string& name,
                              FamilyIdentity identity = FamilyIdentity::Member) {
  auto member = New<FamilyMember>();
  // Members count from 1000, join requests from 2000 and logs from 3000, which keeps the records
  // of one test apart: Ash has 1201, while the request of user 401 has 2401.
  member->SyncId.Set(1000 + userId);
  member->UserId.Set(userId);
  member->NickName.Set(name);
  member->Identity.Set(identity);
  member->IsOnline.Set(true);
  static const std::array fashions{"Fashion_Fox", "Fashion_Panda", "Fashion_Bunny", "Fashion_Frog"};
  // The id picks the outfit, so a member looks the same in each run: 201 % 4 is 1, the panda, and
  // 202 % 4 is 2, the bunny.
  member->Fashion.Set(fashions[static_cast<size_t>(userId) % fashions.size()]);
  return member;
}

// The player's family, as the server would give it: `ownerId` heads it, with the members named.
Shared<Family> FamilyOf(int32_t ownerId, std::vector<Shared<FamilyMember>> members) {
  auto family = New<Family>();
  family->SyncId.Set(77);
  family->FamilyId.Set(5);
  family->OwnerId.Set(ownerId);
  family->Name.Set("Sunbeam");
  family->Vitality.Set(120);
  family->CreateTimestamp.Set(1'799'150'400);  // 5 January 2027, at noon
  // Keyed by user id, which is how the tests later look members up and remove them.
  for (const auto& member : members) family->FamilyMembers.Add(member->UserId(), member);
  // Taken once, after the members are in. A test that removes members afterwards leaves this count
  // as it was.
  family->MemberCount.Set(family->FamilyMembers.Count());
  return family;
}

Shared<FamilySearchResult> Found(int64_t familyId, const std::string& name) {
  return New<FamilySearchResult>(FamilySearchResult{.FamilyId = familyId, .Name = name, .OwnerNickName = "Owl"});
}

struct FamilyScreen : support::ScreenTest {
  // Puts the family in place directly, with no message from the server, so it can be there before
  // a view opens.
  void Join(const Shared<Family>& family) { FamilyManager::Instance().SetMyFamily(family); }

  // The texts of the active labels of that name below the path, in order.
  std::vector<std::string> Texts(std::string_view path, std::string_view name) const {
    std::vector<std::string> texts;
    for (const auto& label : driver.Get(path).GetComponentsInChildren<Label>()) {
      // A label on a hidden page can be active itself, so the whole chain of parents has to be
      // active for it to count.
      if (label->GetNode().Name() == name && label->GetNode().ActiveInHierarchy()) texts.push_back(label->Text());
    }
    return texts;
  }

  std::vector<std::string> Names(std::string_view path, std::string_view name = "_nicknameLabel") const {
    return Texts(path, name);
  }
};

TEST_F(FamilyScreen, WithoutAFamilyItBrowsesPageByPageAndStartsOneForItsPrice) {
  Open(views::UIFamilyView);
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyListPage"));
  EXPECT_FALSE(Showing("UIFamilyView/m_FamilyPage"));
  EXPECT_EQ(server.LastSent<SearchFamiliesReqMsg>().FamilyId, 0);
  EXPECT_EQ(server.Sent<SearchFamiliesReqMsg>().size(), 1U);
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(1, "Sunbeam"), Found(2, "Pebbles")}});
  EXPECT_THAT(Texts("m_ItemRoot", "m_labFamilyName"), ElementsAre("Sunbeam", "Pebbles"));
  Photograph(views::UIFamilyView);

  Click("browse");
  // The id in the request marks where the next page begins: 0 asks for the first, and browsing on
  // sends the id of the last family shown, here 2.
  EXPECT_EQ(server.LastSent<SearchFamiliesReqMsg>().FamilyId, 2);
  Deliver(SearchFamiliesRspMsg{EC::Success, {}});
  EXPECT_THAT(toasts, ElementsAre(Language::NotFoundEligibleFamilies()));
  EXPECT_TRUE(Showing("UIFamilyView/m_empty"));
  Click("browse");
  EXPECT_EQ(server.LastSent<SearchFamiliesReqMsg>().FamilyId, 0);  // round again from the first page
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(1, "Sunbeam")}});

  toasts.clear();
  Click("search");
  // The field is still empty here, and the search ends in a toast.
  EXPECT_THAT(toasts, ElementsAre(Language::FindCantBeEmpty()));
  Type("m_labSearch", "sun");
  Click("search");
  EXPECT_EQ(server.LastSent<SearchFamiliesReqMsg>().Condition, "sun");
  EXPECT_EQ(server.LastSent<SearchFamiliesReqMsg>().FamilyId, 0);  // a new condition starts afresh
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(1, "Sunbeam")}});

  Click("create");
  Type("UIInputDialogView/m_input", "Maple");
  Click("UIInputDialogView/confirm");
  EXPECT_EQ(server.LastSent<CreateFamilyReqMsg>().Name, "Maple");
  // The answer carries the new family with the player at its head, and that is what turns the view
  // from the list to the family's page.
  Deliver(CreateFamilyRspMsg{EC::Success, FamilyOf(Me, {MemberOf(Me, "Me", FamilyIdentity::Owner)})});
  Settle();
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyPage"));
  EXPECT_FALSE(Showing("UIFamilyView/m_FamilyListPage"));
}

// A name of seven kept five letters and an emoji, and said nothing. The field counts letters, shows how many of the
// limit are spent as it nears it, and at the limit takes no more.
TEST_F(FamilyScreen, ANewFamilysNameShowsItsLimitAsItNearsItAndKeepsEveryLetterWithin) {
  Open(views::UIFamilyView);
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(1, "Sunbeam")}});
  Click("create");
  // Types a text and gives back what the field kept, a space, and the texts shown below it. While
  // no counter shows, the second part is empty and the result ends in the space.
  const auto shown = [&](const std::string& typed) {
    Type("UIInputDialogView/m_input", typed);
    return driver.Get<TextField>("UIInputDialogView/m_input").Text() + " " +
           common::Join(driver.Texts("UIInputDialogView/m_input"), " ");
  };
  EXPECT_EQ(shown("Oak🌲"), "Oak🌲 ");
  // Three letters, the tree and two more letters make 6, near enough to 7 for the counter to show;
  // the 4 before were not.
  EXPECT_EQ(shown("Oak🌲El"), "Oak🌲El 6/7");
  // An emoji counts as one letter, however many bytes it takes: Layla makes 5, the star 6 and the
  // first Arabic letter 7, so the last three of the ten typed are dropped.
  EXPECT_EQ(shown("Layla🌟ليلى"), "Layla🌟ل 7/7");
  Photograph("UIInputDialogView-limit");
  Click("UIInputDialogView/confirm");
  EXPECT_EQ(server.LastSent<CreateFamilyReqMsg>().Name, "Layla🌟ل");
}

// A family asked to says so on its row, as the friends' search does, and is not asked twice; after "join all", every
// row found, also when a later search shows it again.
TEST_F(FamilyScreen, ARowAskedToSaysSoAndIsNotAskedAgain) {
  Open(views::UIFamilyView);
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(1, "Sunbeam"), Found(2, "Pebbles")}});
  // Gives one entry for each join button found: its text while it can be pressed, and a dash once
  // it cannot.
  const auto rows = [&] {
    std::vector<std::string> shown;
    for (const auto& button : driver.Get("m_ItemRoot").GetComponentsInChildren<Button>())
      if (button->GetNode().Name() == "join")
        shown.push_back(button->IsInteractable() ? button->GetNode().Get("text").AsText() : "-");
    return shown;
  };
  const std::string ask = Language::GetText("FamilyJoin");
  EXPECT_THAT(rows(), ElementsAre(ask, ask));
  // The path names no row, and the click lands on the first, the one for Sunbeam.
  Click("m_ItemRoot/join");
  // The answer is given a code and no family, so which row to mark has to be known from the
  // request.
  Deliver(JoinFamilyRspMsg{EC::Success});
  EXPECT_THAT(rows(), ElementsAre("-", ask));
  EXPECT_TRUE(Shows(Language::RequestSent(), "m_ItemRoot"));
  Photograph("UIFamilyView-asked");

  Click("joinAll");
  Deliver(BatchJoinFamiliesRspMsg{EC::Success});
  EXPECT_THAT(rows(), ElementsAre("-", "-"));
  Click("browse");
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(2, "Pebbles"), Found(3, "Clover")}});
  // Pebbles was on the page when all were asked and stays marked in the new result; Clover was
  // not, so it can still be asked.
  EXPECT_THAT(rows(), ElementsAre("-", ask));
}

TEST_F(FamilyScreen, AJoinRefusedForTheCooldownToldWhatIsLeftBelowADay) {
  // 26 hours are a day and 2 hours, so the part below a day reads 2:05. The 7 spare seconds keep
  // the minutes at 5 if the clock moves on a little, and the match leaves the seconds out.
  player->JoinFamilyCdExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 26 * 3600 + 5 * 60 + 7);
  Open(views::UIFamilyView);
  EXPECT_TRUE(Showing("UIFamilyView/m_joinFamilyCdTimeHint"));
  Deliver(SearchFamiliesRspMsg{EC::Success, {Found(1, "Sunbeam")}});
  Click("m_ItemRoot/join");
  EXPECT_EQ(server.LastSent<JoinFamilyReqMsg>().FamilyId, 1);
  Deliver(JoinFamilyRspMsg{EC::JoinFamilyCding});
  ASSERT_EQ(toasts.size(), 1U);
  EXPECT_THAT(toasts.back(), testing::HasSubstr(" 2:05:"));

  player->JoinFamilyCdExpiredTimestamp.Set(0);
  // The hint goes with the passing of time alone, without an answer from the server and without
  // reopening the view.
  Pass(1000);
  EXPECT_FALSE(Showing("UIFamilyView/m_joinFamilyCdTimeHint"));
}

TEST_F(FamilyScreen, ItsPageFollowsTheFamilyWithoutReopening) {
  Open(views::UIFamilyView);
  // The notification comes while the list page is open. The player is a plain member in this
  // family, so leaving is offered and managing is not.
  Deliver(NotifyJoinFamilyMsg{FamilyOf(Ash, {MemberOf(Ash, "Ash", FamilyIdentity::Owner), MemberOf(Me, "Me")})});
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyPage"));
  EXPECT_TRUE(Showing("UIFamilyView/leave"));
  EXPECT_FALSE(Showing("UIFamilyView/manage"));
  // The record gives 2 members and a vitality of 120. FamilyOf sets neither the level nor the
  // bounds of 6 and 300, so the labels get those from elsewhere.
  EXPECT_EQ(driver.Get<Label>("m_labCount").Text(), "2/6");
  EXPECT_EQ(driver.Get<Label>("m_labLevel").Text(), "2");
  EXPECT_EQ(driver.Get<Label>("m_labActive").Text(), "120/300");
  EXPECT_EQ(driver.Get<Label>("m_labDate").Text(), "2027-01-05") << "as the message board writes its days";

  // Cleared so that the check below speaks for the removal alone: it turns the page back to the
  // list and adds no toast.
  toasts.clear();
  Deliver(NotifyKickedoutFamilyMsg{});
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyListPage"));
  EXPECT_THAT(toasts, IsEmpty());
}

// The visit button opens the chosen member's space, the own one when nobody else is chosen; a head opens its card.
TEST_F(FamilyScreen, AMembersSpaceAndCardAreAClickAway) {
  Join(FamilyOf(Ash, {MemberOf(Ash, "Ash", FamilyIdentity::Owner), MemberOf(Me, "Me"), MemberOf(Birch, "Birch")}));
  Open(views::UIFamilyView);
  // Finds a row by its member, so the test does not rest on the order of the rows. With no row
  // there is nothing to refer to, so it throws, which fails the test.
  const auto rowOf = [this](int32_t userId) -> UIFamilyItem& {
    for (const auto& row : driver.Get("m_MemberRoot").GetComponentsInChildren<UIFamilyItem>()) {
      if (row->Member()->UserId() == userId) return *row;
    }
    throw std::logic_error("no row for that member");
  };
  // Birch comes first and the player second, which shows that the button follows the latest choice
  // in both directions.
  for (const int32_t userId : {Birch, Me}) {
    SCOPED_TRACE(userId);
    driver.Click(rowOf(userId).GetNode());
    // Choosing the row may send something too; from here on, what is sent belongs to the visit.
    server.ForgetSent();
    Open("UIFamilyView/visitSpace", views::UIPlayerSpaceView);
    EXPECT_EQ(driver.Get<UIBaseView>("UIPlayerSpaceView").GetNode().Get("own").AsBool(), userId == Me);
    // A request for the player's info is expected, and answered, for somebody else's space alone.
    if (userId != Me) {
      EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, userId);
      Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = userId, .NickName = "Birch"})});
    }
    Shut(views::UIPlayerSpaceView);
  }

  // The player's own row is still the chosen one here, yet the card must be that of Ash, whose
  // head was clicked.
  driver.Click(*rowOf(Ash).GetNode().Find("m_HeadIcon"));
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIPlayerInfoView));
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, Ash);
}

// Six slots, however many the record holds; a member who has gone leaves no name behind.
TEST_F(FamilyScreen, PortraitSlotsShowTheMembersAndNoMore) {
  std::vector<Shared<FamilyMember>> members{MemberOf(Me, "Me", FamilyIdentity::Owner)};
  for (int32_t i = 1; i <= 5; ++i) members.push_back(MemberOf(300 + i, Format("M{0}", i)));
  members.push_back(MemberOf(20000, "M6"));  // beyond the six slots
  const auto family = FamilyOf(Me, members);
  Join(family);
  Open(views::UIFamilyView);
  EXPECT_TRUE(Showing("UIFamilyView/manage"));
  EXPECT_FALSE(Showing("UIFamilyView/leave"));
  // The slots do not follow the order of adding: the player was added first and comes sixth, and
  // M6 is left out.
  EXPECT_THAT(Texts("m_FamilyPage", "slotName"), ElementsAre("M1", "M2", "M3", "M4", "M5", "Me"));
  // The member rows have no such cap, and all 7 members are listed.
  EXPECT_EQ(Names("m_MemberRoot").size(), 7U);
  Photograph("UIFamilyView-family");

  // The record shrinks without any message, and a single step must bring the slots, the rows and
  // the chosen name in line with it.
  for (const int32_t userId : {301, 302, 303, 304, 305, 20000}) family->FamilyMembers.Remove(userId);
  driver.Step();
  // An emptied slot keeps its label active with an empty text, so there are still six entries.
  EXPECT_THAT(Texts("m_FamilyPage", "slotName"), ElementsAre("Me", "", "", "", "", ""));
  EXPECT_THAT(Names("m_MemberRoot"), ElementsAre("Me"));
  EXPECT_EQ(driver.Get<Label>("m_labSelectNickName").Text(), "Me");

  // The family that was left is followed no more.
  Deliver(LeaveFamilyRspMsg{EC::Success});
  // The test still holds the old record. A change in it must not bring the family's page back.
  family->FamilyMembers.Add(999, MemberOf(999, "Stray"));
  driver.Step();
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyListPage"));
}

// The card that is shared shows the family, and the picture of it is offered a moment later.
TEST_F(FamilyScreen, ItsShareSetsTheFamilysCardForThePicture) {
  Join(FamilyOf(Me, {MemberOf(Me, "Me", FamilyIdentity::Owner), MemberOf(301, "M1")}));
  Open(views::UIFamilyView);
  Click("UIFamilyView/share");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UICropScreenView));
  // The crop view is up right after the click; once this second has passed, the family's card must
  // no longer be showing.
  Pass(1000);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFamilyShareView));
}

// The family's expiry stamp picks the text. Left unset, as FamilyOf leaves it, the VIP was not
// bought; three days ahead, it runs; at 1, far in the past, it has run out. While it runs, the
// player's own award flags decide what each button says.
TEST_F(FamilyScreen, FamilyVipShowsItsStateAndItsAwardsWaitForIt) {
  const auto family = FamilyOf(Me, {MemberOf(Me, "Me", FamilyIdentity::Owner)});
  Join(family);
  Open(views::UIFamilyView);
  Click("vipTab");
  EXPECT_TRUE(driver.Get<Toggle>("vipTab").IsOn());
  EXPECT_TRUE(Showing("vipPane"));
  EXPECT_EQ(driver.Get<Label>("m_labVIPTime").Text(), Language::NotBuyVIP());
  EXPECT_TRUE(Shows(Language::NotOpenAwardVIP(), "daily"));
  // Without the VIP an award asks whether to buy it, and a yes leads to its purchase.
  Click("daily");
  EXPECT_TRUE(Shows(Language::NotVIPHint(), views::UIConfirmDialogView));
  Photograph("UIFamilyView-buyVip");
  // A no leads nowhere; the yes given to the weekly award below opens the purchase on its family
  // page.
  Answer("m_cancel");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIVIPView));
  Click("weekly");
  Answer();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIVIPView));
  EXPECT_TRUE(Showing("UIVIPView/familyPage"));
  Shut(views::UIVIPView);
  // Neither award was requested on the way, whatever the answer to the question was.
  EXPECT_THAT(server.Sent<TakeVipDailyAwardReqMsg>(), IsEmpty());
  EXPECT_THAT(server.Sent<TakeVipWeeklyAwardReqMsg>(), IsEmpty());
  EXPECT_THAT(toasts, IsEmpty());
  EXPECT_TRUE(Showing("vipPane"));

  family->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 3 * 24 * 3600);
  // False stands for an award already taken: its button says so and cannot be pressed. The weekly
  // one is still to be had, and a click sends its request.
  player->HasVipDailyAward.Set(false);
  player->HasVipWeeklyAward.Set(true);
  driver.Step();
  EXPECT_TRUE(Shows(Language::AwardBeTaked(), "daily"));
  EXPECT_FALSE(driver.Get<Button>("daily").IsInteractable());
  EXPECT_TRUE(Shows(Language::TakeAward(), "weekly"));
  Photograph("UIFamilyView-vip");
  Click("weekly");
  EXPECT_THAT(server.Sent<TakeVipWeeklyAwardReqMsg>(), testing::SizeIs(1));

  family->VipExpiredTimestamp.Set(1);
  driver.Step();
  EXPECT_EQ(driver.Get<Label>("m_labVIPTime").Text(), Language::VIPTimeOut());
}

// The management's dropdown has 14 titles, chosen by the number of the identity, so 14 is the
// first number past the last title and -1 the first before 0. Both give an empty name.
TEST_F(FamilyScreen, AnUnknownIdentityHasNoTitle) {
  EXPECT_EQ(FamilyIdentityExtension::GetDisplayName(FamilyIdentity::Owner), "Head");
  EXPECT_EQ(FamilyIdentityExtension::GetDisplayName(static_cast<FamilyIdentity>(14)), "");
  EXPECT_EQ(FamilyIdentityExtension::GetDisplayName(static_cast<FamilyIdentity>(-1)), "");
}

TEST_F(FamilyScreen, InvitationsAreAnsweredAndTheBadgeFollowsThem) {
  Open(views::UILobbyView);
  EXPECT_FALSE(Showing("UILobbyView/family/m_image"));
  const auto invite = New<FamilyJoinInvite>();
  invite->FamilyId.Set(9);
  invite->FamilyName.Set("Comet");
  invite->OwnerNickName.Set("Owl");
  // The invitation is put on the player's record, with no message, and the lobby's badge must
  // light up from that.
  player->FamilyJoinInvites.Add(9, invite);
  driver.Step();
  EXPECT_TRUE(Showing("UILobbyView/family/m_image"));

  Open("UILobbyView/family", views::UIFamilyView);
  Deliver(SearchFamiliesRspMsg{EC::Success, {}});
  Open("UIFamilyView/invitations", views::UIFamilyInvitedView);
  EXPECT_THAT(Texts("UIFamilyInvitedView", "m_labFamilyName"), ElementsAre("Comet"));
  EXPECT_FALSE(Showing("UIFamilyInvitedView/m_empty"));
  Photograph(views::UIFamilyInvitedView);
  Click("UIFamilyInvitedView/accept");
  EXPECT_EQ(server.LastSent<AcceptJoinFamilyInviteReqMsg>().FamilyId, 9);
  // The test plays both sides of an accept: the invitation leaves the player's record, and the
  // answer brings the family. The badge is checked after both.
  player->FamilyJoinInvites.Remove(9);
  Deliver(AcceptJoinFamilyInviteRspMsg{EC::Success, FamilyOf(Ash, {MemberOf(Ash, "Ash", FamilyIdentity::Owner)})});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFamilyInvitedView));
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyPage"));
  EXPECT_FALSE(Showing("UILobbyView/family/m_image"));
}

// The invitations close on the answer to the accept that was sent from them, and not on an answer that nobody there
// asked for.
TEST_F(FamilyScreen, TheInvitationsCloseOnTheirOwnAcceptOnly) {
  const auto invite = New<FamilyJoinInvite>();
  invite->FamilyId.Set(9);
  invite->FamilyName.Set("Comet");
  player->FamilyJoinInvites.Add(9, invite);
  Open(views::UIFamilyInvitedView);
  // Nothing was clicked yet, so even a success that brings a family must leave the view open.
  Deliver(AcceptJoinFamilyInviteRspMsg{EC::Success, FamilyOf(Ash, {MemberOf(Ash, "Ash", FamilyIdentity::Owner)})});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIFamilyInvitedView));

  Click("UIFamilyInvitedView/accept");
  Deliver(AcceptJoinFamilyInviteRspMsg{EC::FamilyNotExists});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIFamilyInvitedView)) << "a refusal keeps the invitations";
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::FamilyNotExists)));
  // The refused invitation is still on the record, so it can be accepted again, and this time the
  // answer closes the view.
  Click("UIFamilyInvitedView/accept");
  player->FamilyJoinInvites.Remove(9);
  Deliver(AcceptJoinFamilyInviteRspMsg{EC::Success, FamilyOf(Ash, {MemberOf(Ash, "Ash", FamilyIdentity::Owner)})});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFamilyInvitedView));
}

// The player heads this family, as the management requires of its user in these tests. Ash is
// added before the owner, so a list with the owner first shows that the view did the ordering.
struct FamilyManagement : FamilyScreen {
  Shared<Family> family = FamilyOf(Me, {MemberOf(Ash, "Ash", FamilyIdentity::Son),
                                        MemberOf(Me, "Me", FamilyIdentity::Owner), MemberOf(Birch, "Birch")});

  // Members are initialised before the constructor's body runs, so the family is complete here and
  // is set before a test opens a view.
  FamilyManagement() { Join(family); }

  static Shared<FamilyJoinRequest> Asking(int32_t userId, const std::string& name) {
    auto request = New<FamilyJoinRequest>();
    request->SyncId.Set(2000 + userId);
    request->UserId.Set(userId);
    request->NickName.Set(name);
    return request;
  }
};

TEST_F(FamilyManagement, MembersComeOwnerFirstWithEveryTitleAndNoKickForTheOwner) {
  Open(views::UIFamilyManagementView);
  EXPECT_THAT(Names("_memberRows"), ElementsAre("Me", "Ash", "Birch"));
  const auto rows = driver.Get("_memberRows").GetComponentsInChildren<Dropdown>();
  ASSERT_EQ(rows.size(), 3U);
  // Every title is offered, also on the owner's row, and the index of an option is the number of
  // its identity.
  EXPECT_EQ(rows[0]->Options().size(), 14U);
  EXPECT_EQ(rows[0]->Options().back(), "Head");
  EXPECT_EQ(rows[1]->Value(), static_cast<int>(FamilyIdentity::Son));
  family->FamilyMembers.GetValue(Birch)->Identity.Set(static_cast<FamilyIdentity>(40));  // as the wire may say
  // Leaving the tab and coming back shows the members afresh. No option matches 40, so the
  // dropdown stands at -1, with nothing chosen.
  Click("Logs");
  Click("Member");
  EXPECT_EQ(driver.Get("_memberRows").GetComponentsInChildren<Dropdown>()[2]->Value(), -1);
  std::vector<Ref<Button>> kicks;
  std::vector<bool> kickable;
  for (const auto& button : driver.Get("_memberRows").GetComponentsInChildren<Button>()) {
    // A row has other buttons as well. The owner's row does have the one for kicking, but it
    // cannot be pressed, hence three entries with the first false.
    if (button->GetNode().Name() != "kick") continue;
    kicks.push_back(button);
    kickable.push_back(button->IsInteractable());
  }
  EXPECT_THAT(kickable, ElementsAre(false, true, true));
  Photograph(views::UIFamilyManagementView);

  // The same title sends nothing; a refused one goes back to the recorded title.
  rows[1]->OnValueChanged(static_cast<int>(FamilyIdentity::Son));
  EXPECT_THAT(server.Sent<ModifyFamilyIdentityReqMsg>(), IsEmpty());
  // The rows were fetched before the tabs were switched and still drive the view here, so this
  // test relies on rows being kept and not built anew.
  rows[1]->SetValue(static_cast<int>(FamilyIdentity::Uncle));
  EXPECT_EQ(server.LastSent<ModifyFamilyIdentityReqMsg>().Identity, FamilyIdentity::Uncle);
  Deliver(ModifyFamilyIdentityRspMsg{EC::IsNotFamilyOwner, Ash});
  EXPECT_EQ(rows[1]->Value(), static_cast<int>(FamilyIdentity::Son));
  rows[1]->SetValue(static_cast<int>(FamilyIdentity::Uncle));
  // The record changes before the answer comes, so the title chosen and the title recorded agree
  // when it is handled.
  family->FamilyMembers.GetValue(Ash)->Identity.Set(FamilyIdentity::Uncle);
  Deliver(ModifyFamilyIdentityRspMsg{EC::Success, Ash});
  EXPECT_EQ(rows[1]->Value(), static_cast<int>(FamilyIdentity::Uncle));
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::IsNotFamilyOwner), Language::ModifyIdentitySuccess()));

  // The buttons were collected in the order of the rows, so index 1 is the one for Ash.
  driver.Click(kicks[1]->GetNode());
  Answer();
  EXPECT_EQ(server.LastSent<KickoutFamilyReqMsg>().MemberId, Ash);
  // The test does not take Ash out of the record itself; the answer with that id is enough for the
  // row to go.
  Deliver(KickoutFamilyRspMsg{EC::Success, Ash});
  EXPECT_THAT(Names("_memberRows"), ElementsAre("Me", "Birch"));
}

TEST_F(FamilyManagement, RequestsArriveWhileShownAndLeaveAsTheyAreAnswered) {
  family->FamilyJoinRequests.Add(401, Asking(401, "Hazel"));
  // Kept, because the rows of this view are looked through once more after it has closed.
  const UIBaseView& view = Open(views::UIFamilyManagementView);
  Click("Requests");
  EXPECT_THAT(Names("_requestRows"), ElementsAre("Hazel"));
  family->FamilyJoinRequests.Add(402, Asking(402, "Iris"));
  driver.Step();
  EXPECT_THAT(Names("_requestRows"), ElementsAre("Hazel", "Iris"));
  Open("_requestRows/_headIcon", views::UIPlayerInfoView);  // who is asking
  EXPECT_EQ(server.LastSent<GetPlayerInfoReqMsg>().UserId, 401);
  UIViewManager::HidView(views::UIPlayerInfoView);
  Settle();

  // The path names no row, and the click lands on the first, the request of Hazel with id 401.
  Click("_requestRows/accept");
  EXPECT_EQ(server.LastSent<AcceptJoinFamilyRequestReqMsg>().MemberId, 401);
  Deliver(AcceptJoinFamilyRequestRspMsg{EC::Success, 401});
  EXPECT_THAT(Names("_requestRows"), ElementsAre("Iris"));

  // Closed, the view no longer adds rows for what arrives.
  Shut(views::UIFamilyManagementView);
  family->FamilyJoinRequests.Add(403, Asking(403, "Juno"));
  driver.Step();
  // Passing true brings in inactive rows too. Below a closed view nothing is active in the
  // hierarchy, so the row's own flag is asked, which tells whether it was switched on. The row of
  // Iris must be off as well.
  for (const auto& row : view.GetComponentsInChildren<FamilyJoinRequestRow>(true))
    EXPECT_FALSE(row->GetNode().ActiveSelf()) << "a row was added to the closed view";
}

TEST_F(FamilyManagement, TheLogShowsTheNewestFirstAndTheViewClosesWithTheFamily) {
  // The stamps run against the ids, so the order shows what is sorted by: the newest stamp first
  // gives new, middle, old, while the highest id first would give middle, new, old.
  for (const auto& [id, stamp, text] : {std::tuple{1, 100, "old"}, {2, 300, "new"}, {3, 200, "middle"}}) {
    const auto log = New<FamilyLog>();
    log->SyncId.Set(3000 + id);
    log->LogId.Set(id);
    log->Timestamp.Set(stamp);
    log->Content.Set(text);
    family->FamilyLogs.Add(id, log);
  }
  Open(views::UIFamilyManagementView);
  Click("Logs");
  EXPECT_THAT(Texts("_logRows", "_logContent"), ElementsAre("new", "middle", "old"));
  // A family line of the chat opens it on the members.
  UIViewManager::GetView(views::UIFamilyManagementView)->CustomAction("Member");
  driver.Step();
  EXPECT_THAT(Texts("_logRows", "_logContent"), IsEmpty());
  EXPECT_THAT(Names("_memberRows"), ElementsAre("Me", "Ash", "Birch"));

  Click("UIFamilyManagementView/dissolve");
  Answer();
  EXPECT_TRUE(IsWaiting());
  // Dissolving is answered with the same message as leaving, and that answer ends the waiting and
  // closes the view.
  Deliver(LeaveFamilyRspMsg{EC::Success});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFamilyManagementView));

  // Opened without a family, as a line of the chat may, it closes at once.
  Open(views::UIFamilyManagementView);
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFamilyManagementView));
}

// Dissolved from the management, the family is gone once: the management closes on its own answer, and the family view
// underneath turns to the families to join and looks for them once.
TEST_F(FamilyManagement, DissolvingClosesTheManagementAndTheFamilyViewBelowLooksOnce) {
  Open(views::UIFamilyView);
  Open("UIFamilyView/manage", views::UIFamilyManagementView);
  // Drops what opening the two views sent, so the one search counted at the end comes from the
  // dissolving.
  server.ForgetSent();
  Click("UIFamilyManagementView/dissolve");
  Answer();
  Deliver(LeaveFamilyRspMsg{EC::Success});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFamilyManagementView));
  EXPECT_TRUE(Showing("UIFamilyView/m_FamilyListPage"));
  EXPECT_EQ(server.Sent<SearchFamiliesReqMsg>().size(), 1U);
  EXPECT_THAT(toasts, IsEmpty());
}

}  // namespace
}  // namespace client
