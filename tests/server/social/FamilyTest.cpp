/*
 * Checks the family rules from outside: clients send requests to a server process, and the tests
 * compare the answer codes, the messages pushed to others and the family models that come back.
 * The fixture starts a server with a few table values overridden, then signs in Ann and Ben before
 * a test's body runs. Ann is the founder in the tests that need a family, and Ben comes in by his
 * request and her acceptance, in that order. Two tests also kill and restart the server, to see
 * what it had stored.
 */
#include <gmock/gmock.h>

#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "server/social/SocialTuning.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;
using testing::ElementsAre;

// Must equal the ListLength that the fixture gives the server, as the search test expects a first
// page of exactly this size.
constexpr int32_t PageLength = 6;

// gtest builds the fixture anew for each test, so no family or cooldown passes from one to the
// next. The members depend on their order: the server must run before the clients connect, and the
// clients must exist before they enter.
struct FamilyTest : testing::Test {
  support::ShippedTables tables;
  // The tests lean on these numbers: the founder's charge is checked as 50, and a cooldown of 600
  // is still running when a player who has just left asks again.
  support::ServerProcess server{{{"Server/SocialTuning.json", R"({"RobotAnswerDelay": 1, "ListLength": 6})"},
                                 {"Misc.json", R"({"JoinFamilyCd": 600, "CreateFamilyCost": 50})"}}};
  ProtocolClient ann{server};
  ProtocolClient ben{server};
  // Ann as she entered, before any charge; the restart test measures her coins against this.
  Shared<Player> annAtFirst = ann.EnterAs("Annabel");
  Shared<Player> benAtFirst = ben.EnterAs("Benedict");

  // Uses EXPECT because gtest's ASSERT needs a function that returns void; after a refusal the
  // test goes on with whatever family the answer held.
  Shared<Family> Found(const std::string& name = "Maple") {
    const auto answer = ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{name});
    EXPECT_EQ(answer.ErrorCode, 0);
    return answer.Family;
  }

  // Ben asks and Ann takes him in.
  void TakeInBen(int64_t familyId) {
    // The request must come first, as an acceptance with none waiting is refused. A failed ASSERT
    // ends this helper but not the test that called it.
    ASSERT_EQ(ben.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{familyId}).ErrorCode, 0);
    ASSERT_EQ(ann.Ask<AcceptJoinFamilyRequestRspMsg>(AcceptJoinFamilyRequestReqMsg{ben.UserId()}).ErrorCode, 0);
  }

  std::vector<std::string> Names(const SearchFamiliesRspMsg& page) {
    std::vector<std::string> names;
    for (const auto& found : page.SearchResults) names.emplace_back(found->Name);
    return names;
  }
};

TEST_F(FamilyTest, AFounderPaysNamesWithinSevenAndHeadsTheFamily) {
  // "Eightchr" has eight characters, one past the limit of seven.
  for (const char* name : {"", "   ", "Eightchr"}) {
    EXPECT_EQ(ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{name}).ErrorCode, EC::InvalidArg) << name;
  }
  const auto family = Found("Maple");
  EXPECT_EQ(family->OwnerId(), ann.UserId());
  EXPECT_EQ(family->FamilyMembers.GetValue(ann.UserId())->Identity(), FamilyIdentity::Owner);
  EXPECT_EQ(family->MemberCount(), 1);
  EXPECT_EQ(family->FamilyLogs.Count(), 1);
  EXPECT_EQ(ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Again"}).ErrorCode, EC::HasJoinedFamily);

  // The charge, and the family, are there after a restart.
  server.Kill();
  server.Start();
  // The kill ended Ann's old connection, so she comes back on a new one; `family` is still the
  // copy she was sent before it.
  ProtocolClient returning(server);
  const auto player = returning.EnterAs("Annabel");
  // Exactly one charge of 50: the three refused names and the second founding cost her nothing.
  EXPECT_EQ(player->Coin(), annAtFirst->Coin() - 50);
  EXPECT_EQ(player->FamilyId(), family->FamilyId());
  const auto entered = returning.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"});
  ASSERT_TRUE(entered.Family);
  EXPECT_EQ(entered.Family->Name(), "Maple");
}

// The newcomer gets the family before anyone hears that they joined; the others see the new member first.
TEST_F(FamilyTest, AnAcceptedRequestTellsTheNewcomerFirstAndEveryoneThen) {
  const auto family = Found();
  ASSERT_EQ(ben.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{family->FamilyId()}).ErrorCode, 0);
  // Clears both clients between the request and the acceptance, so that what is read below comes
  // from the acceptance. That is why TakeInBen, which does both at once, is not used here.
  ann.ForgetUnread();
  ben.ForgetUnread();
  ASSERT_EQ(ann.Ask<AcceptJoinFamilyRequestRspMsg>(AcceptJoinFamilyRequestReqMsg{ben.UserId()}).MemberId, ben.UserId());
  const auto joined = ben.Await<NotifyJoinFamilyMsg>();
  ASSERT_TRUE(joined.Family);
  EXPECT_TRUE(joined.Family->FamilyMembers.ContainsKey(ben.UserId()));
  EXPECT_TRUE(joined.Family->FamilyJoinRequests.empty());
  EXPECT_EQ(ben.Await<SystemMessageJoinFamilyMsg>().MemberId, ben.UserId());
  const auto heard = ann.UnreadNames();
  const auto add = std::ranges::find(heard, "ClientSyncIntKeyDictionaryAddMsg");
  const auto told = std::ranges::find(heard, "SystemMessageJoinFamilyMsg");
  // Compares positions in the list of unread messages. If the add is missing, its position is the
  // list's end, which is less than nothing, and the check fails.
  EXPECT_LT(add - heard.begin(), told - heard.begin()) << testing::PrintToString(heard);
  EXPECT_EQ(ann.Ask<AcceptJoinFamilyRequestRspMsg>(AcceptJoinFamilyRequestReqMsg{ben.UserId()}).ErrorCode,
            EC::FamilyJoinRequestNotExists);
}

TEST_F(FamilyTest, OnlyTheHeadRunsTheFamilyAndTheHeadAloneIsHead) {
  const auto family = Found();
  TakeInBen(family->FamilyId());
  // Sends the change as `who` and gives back its code. Each refusal below breaks a different rule:
  // a caller who is not head, the head's title for another, another title for the head, a value
  // that is no accepted title, and an id that is no member.
  const auto title = [](ProtocolClient& who, int32_t memberId, FamilyIdentity identity) {
    return who.Ask<ModifyFamilyIdentityRspMsg>(ModifyFamilyIdentityReqMsg{memberId, identity}).ErrorCode;
  };
  EXPECT_EQ(title(ben, ben.UserId(), FamilyIdentity::Son), EC::IsNotFamilyOwner);
  EXPECT_EQ(title(ann, ben.UserId(), FamilyIdentity::Owner), EC::OnlyFamilyOwnerIdCanBeOwner);
  EXPECT_EQ(title(ann, ann.UserId(), FamilyIdentity::Aunt), EC::OnlyFamilyOwnerIdCanBeOwner);
  EXPECT_EQ(title(ann, ben.UserId(), static_cast<FamilyIdentity>(14)), EC::InvalidArg);
  EXPECT_EQ(title(ann, 424242, FamilyIdentity::Son), EC::FamilyMemberNotExists);
  EXPECT_EQ(title(ann, ben.UserId(), FamilyIdentity::Son), 0);
  const auto renamed = ben.Await<SystemMessageModifyFamilyIdentityMsg>();
  EXPECT_EQ(renamed.NewIdentity, FamilyIdentity::Son);

  EXPECT_EQ(ben.Ask<KickoutFamilyRspMsg>(KickoutFamilyReqMsg{ann.UserId()}).ErrorCode, EC::IsNotFamilyOwner);
  EXPECT_EQ(ann.Ask<KickoutFamilyRspMsg>(KickoutFamilyReqMsg{ben.UserId()}).ErrorCode, 0);
  ben.Await<NotifyKickedoutFamilyMsg>();
  // Shows that the kick ended his membership and did not merely send him the notice.
  EXPECT_EQ(ben.Ask<LeaveFamilyRspMsg>(LeaveFamilyReqMsg{}).ErrorCode, EC::NotJoinedFamily);
}

TEST_F(FamilyTest, ALeaveStartsTheCooldownAndTheHeadsLeaveDissolves) {
  const auto family = Found();
  TakeInBen(family->FamilyId());
  // Asks the server again at each call, so the same lambda shows Ben's profile before and after he
  // leaves.
  const auto profileOfBen = [&] { return ann.Ask<GetPlayerInfoRspMsg>(GetPlayerInfoReqMsg{ben.UserId()}).PlayerInfo; };
  EXPECT_EQ(profileOfBen()->FamilyName, "Maple") << "a profile names the family";
  EXPECT_EQ(ben.Ask<LeaveFamilyRspMsg>(LeaveFamilyReqMsg{}).ErrorCode, 0);
  EXPECT_EQ(profileOfBen()->FamilyName, "");
  EXPECT_EQ(ann.Await<SystemMessageLeaveFamilyMsg>().MemberId, ben.UserId());
  EXPECT_EQ(ben.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{family->FamilyId()}).ErrorCode, EC::JoinFamilyCding);
  EXPECT_EQ(ben.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Mine"}).ErrorCode, EC::JoinFamilyCding);

  // Ben is in his cooldown and can't return, so a third player gives the family a member to be
  // told when it dissolves.
  ProtocolClient cyd(server);
  cyd.EnterAs("Cydney");
  ASSERT_EQ(cyd.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{family->FamilyId()}).ErrorCode, 0);
  ASSERT_EQ(ann.Ask<AcceptJoinFamilyRequestRspMsg>(AcceptJoinFamilyRequestReqMsg{cyd.UserId()}).ErrorCode, 0);
  EXPECT_EQ(ann.Ask<LeaveFamilyRspMsg>(LeaveFamilyReqMsg{}).ErrorCode, 0);
  cyd.Await<NotifyKickedoutFamilyMsg>();
  EXPECT_EQ(cyd.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{family->FamilyId()}).ErrorCode, EC::FamilyNotExists);
  // Dissolving the family spares the head nothing: her own leave starts the cooldown too.
  EXPECT_EQ(ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Anew"}).ErrorCode, EC::JoinFamilyCding);
}

TEST_F(FamilyTest, ASearchPagesAfterItsCursorAndRobotsTakeWhoAsks) {
  const auto first = ann.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{"", 0});
  ASSERT_EQ(first.SearchResults.size(), static_cast<size_t>(PageLength));
  // The cursor is the last id of the page before, and the next page starts strictly above it, so
  // no family shows twice.
  const auto second = ann.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{"", first.SearchResults.back()->FamilyId});
  ASSERT_FALSE(second.SearchResults.empty());
  EXPECT_GT(second.SearchResults.front()->FamilyId, first.SearchResults.back()->FamilyId);
  // The search ignores case and is content with part of a name.
  EXPECT_THAT(Names(ann.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{"PEBB", 0})), ElementsAre("Pebbles"));
  EXPECT_EQ(ann.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{std::string(31, 'a'), 0}).ErrorCode, EC::InvalidArg);

  // A robot owner takes the request after a moment.
  const auto robots = first.SearchResults.front();
  EXPECT_LT(robots->OwnerId, 10000);
  // An id that belongs to no family does not spoil the batch; the other request still goes
  // through.
  EXPECT_EQ(ann.Ask<BatchJoinFamiliesRspMsg>(BatchJoinFamiliesReqMsg{{robots->FamilyId, 999999}}).ErrorCode, 0);
  const auto joined = ann.Await<NotifyJoinFamilyMsg>();
  EXPECT_EQ(joined.Family->FamilyId(), robots->FamilyId);
  EXPECT_TRUE(joined.Family->FamilyMembers.ContainsKey(ann.UserId()));
  // Ann has a family by now, yet seven ids are answered as a bad argument and not as
  // HasJoinedFamily.
  EXPECT_EQ(ann.Ask<BatchJoinFamiliesRspMsg>(BatchJoinFamiliesReqMsg{std::vector<int64_t>(7, 1)}).ErrorCode,
            EC::InvalidArg);
}

// Each name of the robots' table is one that a founder could pay for: none is cut to the limit as the families are
// read back after a restart.
TEST_F(FamilyTest, TheRobotsFamiliesGoByTheirNamesWhole) {
  server.Kill();
  server.Start();
  ProtocolClient returning(server);
  returning.EnterAs("Annabel");
  std::vector<std::string> names;
  // Walks the whole list: each page's last id becomes the next cursor, and an empty page ends the
  // loop.
  for (int64_t after = 0;;) {
    const auto page = returning.Ask<SearchFamiliesRspMsg>(SearchFamiliesReqMsg{"", after});
    if (page.SearchResults.empty()) break;
    for (const std::string& name : Names(page)) names.push_back(name);
    after = page.SearchResults.back()->FamilyId;
  }
  // Compares order as well as spelling, so the ids must rise in the table's order, and no player
  // may found a family in this test.
  EXPECT_EQ(names, SocialTuning::Get().RobotFamilies);
}

TEST_F(FamilyTest, AnInvitationWaitsInTheRecordAndItsAcceptanceBringsTheFamily) {
  const auto family = Found();
  EXPECT_EQ(ben.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{ann.UserId()}).ErrorCode, EC::NotJoinedFamily);
  EXPECT_EQ(ann.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{ann.UserId()}).ErrorCode, EC::InvalidArg);
  EXPECT_EQ(ann.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{ben.UserId()}).ErrorCode, 0);
  EXPECT_EQ(ben.Ask<RejectJoinFamilyInviteRspMsg>(RejectJoinFamilyInviteReqMsg{family->FamilyId()}).ErrorCode, 0);
  // The family itself still stands; the code means that the refused invitation is gone and can't
  // be accepted later.
  EXPECT_EQ(ben.Ask<AcceptJoinFamilyInviteRspMsg>(AcceptJoinFamilyInviteReqMsg{family->FamilyId()}).ErrorCode,
            EC::FamilyNotExists);
  ann.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{ben.UserId()});
  const auto accepted = ben.Ask<AcceptJoinFamilyInviteRspMsg>(AcceptJoinFamilyInviteReqMsg{family->FamilyId()});
  ASSERT_EQ(accepted.ErrorCode, 0);
  EXPECT_EQ(accepted.Family->MemberCount(), 2);
  EXPECT_EQ(ann.Await<SystemMessageJoinFamilyMsg>().MemberId, ben.UserId());

  // A robot takes an invitation by itself, until the family is full.
  for (int32_t robot = 2; robot <= 6; ++robot) ann.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{robot});
  // Ann and Ben are two, and four robots make 2 + 4 = 6. Waiting for those four joins matters, as
  // robots answer after a delay and an earlier invitation could still find room.
  for (int32_t joined = 0; joined < 4; ++joined) ann.Await<SystemMessageJoinFamilyMsg>();
  EXPECT_EQ(ann.Ask<InviteJoinMyFamilyRspMsg>(InviteJoinMyFamilyReqMsg{7}).ErrorCode, EC::FamilyIsFull);
}

}  // namespace
}  // namespace server
