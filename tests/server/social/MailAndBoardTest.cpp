/*
 * Drives a server process through its own protocol to check mails, the message board and the page
 * behind a share link. The fixture gives each test a server with low board limits and two clients,
 * and a client must enter under a name before it sends requests. Answers are judged mostly by
 * their error codes, then by what the server shows afterwards. Where a test must see what the
 * server kept, it enters the same account again through a new client.
 */
#include <gmock/gmock.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "models/social/mail/Mail.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/social/MailMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using support::ProtocolClient;
using testing::ElementsAre;

// Keeps the order of the list, so a comparison with ElementsAre checks how the server sorted the
// notes as well as their texts.
std::vector<std::string> Contents(const List<Shared<MessageBoardItem>>& items) {
  std::vector<std::string> contents;
  for (const auto& item : items) contents.push_back(item->Content);
  return contents;
}

// Members are built from top to bottom and destroyed in reverse, so both clients are gone before
// the server that they were made for.
struct MailAndBoardTest : testing::Test {
  support::ShippedTables tables;
  // The limits are low enough to hit within one test: one player may send three notes to the same
  // board and four in all, and may like one note on a board and two in all. A page holds two
  // notes, and the single robot note makes the greeting's text predictable.
  support::ServerProcess server{{{"Misc.json", R"({"MaxMessageBoardEveryoneSentTimes": 3,
      "MaxMessageBoardTotalSentTimes": 4, "MaxGetMessageBoardItemCount": 2, "MaxMessageBoardEveryoneLikeCount": 1,
      "MaxMessageBoardTotalLikeCount": 2})"},
                                 {"Server/SocialTuning.json", R"({"RobotBoardNotes": ["Hello from a robot"]})"}}};
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  int32_t Write(ProtocolClient& writer, int32_t receiver, const std::string& text) {
    return writer.Ask<MessageBoardSendRspMsg>(MessageBoardSendReqMsg{receiver, text}).ErrorCode;
  }
  // Fetches one page, not the whole board: at most two notes here, with the pinned one above them
  // if there is one.
  List<Shared<MessageBoardItem>> OwnBoard(ProtocolClient& owner) {
    return owner.Ask<MessageBoardGetLatestReceivedItemsRspMsg>(MessageBoardGetLatestReceivedItemsReqMsg{}).Items;
  }
};

// Each invitation mission that the invitees' count reaches sends its mail once, and counts as taken.
TEST_F(MailAndBoardTest, InviteesWhoBindTheCodeBringTheInvitationsMails) {
  const int32_t annId = ann.EnterAs("Annabel")->UserId();
  const auto bind = [annId](ProtocolClient& invitee) {
    return invitee.Ask<BindInviterRspMsg>(BindInviterReqMsg{annId}).ErrorCode;
  };
  EXPECT_EQ(bind(ann), EC::CannotBindSelfAsInviter);
  ben.EnterAs("Benedict");
  EXPECT_EQ(bind(ben), EC::Success);
  EXPECT_NE(bind(ben), EC::Success) << "an invitee binds one inviter, once";
  for (const char* name : {"Cecily", "Dorian"}) {
    ProtocolClient invitee(server);
    invitee.EnterAs(name);
    EXPECT_EQ(bind(invitee), EC::Success) << name;
  }
  // The old connection must be gone before the same account enters again, so that what follows is
  // read from a fresh entry.
  ann.Disconnect();
  ann.AwaitDisconnection();

  ProtocolClient again(server);
  const auto me = again.EnterAs("Annabel");
  // Ben, Cecily and Dorian. Neither Ann's try at naming herself nor Ben's second try was counted.
  EXPECT_EQ(me->InviteCount(), 3);
  std::vector<std::string> titles;
  for (const auto& mail : me->Mails.Values()) titles.push_back(mail->Title());
  // The match is exact apart from the order, so a mail sent twice would fail it too.
  EXPECT_THAT(titles, testing::UnorderedElementsAre("Welcome to Twinpath!", "A friend took your invitation",
                                                    "Three friends invited"));
  EXPECT_EQ(me->MissionRecords.Find("Invite_3")->State(), MissionState::Taken);
  EXPECT_EQ(me->MissionRecords.Find("Invite_5")->State(), MissionState::Unlocked);
  // Three invitees are too few for this mission, but they already show as its progress.
  EXPECT_EQ(me->MissionRecords.Find("Invite_5")->Progress(), 3);
}

TEST_F(MailAndBoardTest, TheWelcomeMailPaysOnceAndGoesWhenDeleted) {
  const auto me = ann.EnterAs("Annabel");
  ASSERT_EQ(me->Mails.Count(), 1);
  const auto welcome = me->Mails.Values()[0];
  EXPECT_EQ(welcome->State(), MailState::Unread);
  EXPECT_FALSE(welcome->Award().empty());
  EXPECT_GT(welcome->ExpiredTimestamp(), welcome->ReceiveTimestamp());

  const int32_t id = welcome->MailId();
  const auto take = [&] { return ann.Ask<TakeMailAttachmentsRspMsg>(TakeMailAttachmentsReqMsg{id}).ErrorCode; };
  EXPECT_EQ(ann.Ask<ReadMailRspMsg>(ReadMailReqMsg{id}).ErrorCode, 0);
  EXPECT_EQ(take(), 0);
  EXPECT_EQ(take(), EC::InvalidOperation);
  const auto batch = [&](List<int32_t> ids) {
    return ann.Ask<BatchRemoveMailsRspMsg>(BatchRemoveMailsReqMsg{std::move(ids)}).ErrorCode;
  };
  // The batch names one mail that exists and one that does not. The removal two checks below still
  // succeeds, so the refused batch took nothing away.
  EXPECT_EQ(batch({id, id + 1}), EC::InvalidArg);  // all or none
  EXPECT_EQ(batch({}), EC::InvalidArg);
  EXPECT_EQ(ann.Ask<RemoveMailRspMsg>(RemoveMailReqMsg{id}).ErrorCode, 0);
  EXPECT_EQ(ann.Ask<ReadMailRspMsg>(ReadMailReqMsg{id}).ErrorCode, EC::InvalidArg);

  ProtocolClient again(server);
  const auto returned = again.EnterAs("Annabel");
  EXPECT_EQ(returned->Mails.Count(), 0);
  // The first client's copy of the player must still hold the coins from before the payment, as
  // the new entry is compared with it.
  EXPECT_GT(returned->Coin(), me->Coin());
}

TEST_F(MailAndBoardTest, AnExpiredMailIsRemovedAndCannotBeTaken) {
  // The template changes while the server is down, so the new process has it from its start. The
  // fixture's clients belonged to the killed process, hence the new client below.
  server.Kill();
  server.Override("MailTemplates/Account.json", R"({"Mail_Welcome": {"ValidityDays": 0}})");
  server.Start();
  ProtocolClient first(server);
  EXPECT_EQ(first.EnterAs("Cordelia")->Mails.Count(), 0);  // gone at the entry
  EXPECT_EQ(first.Ask<TakeMailAttachmentsRspMsg>(TakeMailAttachmentsReqMsg{1}).ErrorCode, EC::InvalidArg);
}

TEST_F(MailAndBoardTest, ABoardShowsItsPinFirstThenTheNewestAndKeepsItsLimits) {
  ann.EnterAs("Annabel");
  const int32_t owner = ann.UserId();
  EXPECT_THAT(Contents(OwnBoard(ann)), ElementsAre("Hello from a robot"));  // a robot greets a newcomer
  ben.EnterAs("Benedict");
  for (const char* text : {"one", "two", "three"}) EXPECT_EQ(Write(ben, owner, text), 0);
  // The fourth note in all would still fit the total of four, so it is the limit of three for one
  // board that refuses it.
  EXPECT_EQ(Write(ben, owner, "four"), EC::MessageBoardEveryoneSentTimesTooMuch);
  // Ben has already spent his notes for this board, yet the answer is InvalidArg: a blank text is
  // refused before the limits are looked at.
  EXPECT_EQ(Write(ben, owner, "   "), EC::InvalidArg);
  // The refused notes cost nothing: three to Ann and this one make four, and only the next meets
  // the total.
  EXPECT_EQ(Write(ben, ben.UserId(), "mine"), 0);
  EXPECT_EQ(Write(ben, ben.UserId(), "again"), EC::MessageBoardTotalSentTimesTooMuch);

  auto board = OwnBoard(ann);
  EXPECT_THAT(Contents(board), ElementsAre("three", "two"));  // a page
  const int64_t oldest = board[1]->Id;
  // The id of the last note shown is where the next page begins: after "three" and "two" come
  // "one" and the greeting.
  const auto more = ann.Ask<MessageBoardGetMoreReceivedItemsRspMsg>(MessageBoardGetMoreReceivedItemsReqMsg{oldest});
  EXPECT_THAT(Contents(more.Items), ElementsAre("one", "Hello from a robot"));

  ASSERT_EQ(ann.Ask<MessageBoardMakeTopRspMsg>(MessageBoardMakeTopReqMsg{more.Items[0]->Id}).ErrorCode, 0);
  // The pinned note comes on top of the page of two, so three are shown.
  EXPECT_THAT(Contents(OwnBoard(ann)), ElementsAre("one", "three", "two"));
  EXPECT_EQ(ben.Ask<MessageBoardMakeTopRspMsg>(MessageBoardMakeTopReqMsg{more.Items[0]->Id}).ErrorCode,
            EC::InvalidArg);  // only on one's own board

  // The list fetched before the pin is still used here: its first note is "three" and its second
  // "two".
  const MessageBoardLikeReqMsg like{owner, board[0]->Id};
  EXPECT_EQ(ben.Ask<MessageBoardLikeRspMsg>(like).ErrorCode, 0);
  // Liking the same note again is an invalid argument, not a spent limit, although Ben's one like
  // for this board is gone.
  EXPECT_EQ(ben.Ask<MessageBoardLikeRspMsg>(like).ErrorCode, EC::InvalidArg);
  const auto likeOf = [&](int32_t boardOwner, const Shared<MessageBoardItem>& note) {
    return ben.Ask<MessageBoardLikeRspMsg>(MessageBoardLikeReqMsg{boardOwner, note->Id}).ErrorCode;
  };
  EXPECT_EQ(likeOf(owner, board[1]), EC::MessageBoardEveryoneLikeCountTooMuch);
  const auto own = OwnBoard(ben);  // his own note and a robot's greeting
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(likeOf(ben.UserId(), own[0]), 0);
  // Both limits are spent by now, one like on this board and two in all, and the total is the one
  // reported.
  EXPECT_EQ(likeOf(ben.UserId(), own[1]), EC::MessageBoardTotalLikeCountTooMuch);
  // Starting from 0 gives the top of the board, so the pinned "one" comes first and the liked
  // "three" second.
  const auto seen =
      ben.Ask<MessageBoardGetMoreOtherReceivedItemsRspMsg>(MessageBoardGetMoreOtherReceivedItemsReqMsg{owner, 0});
  EXPECT_EQ(seen.UserId, owner);
  EXPECT_TRUE(seen.Items[1]->HasLiked);
  EXPECT_EQ(seen.Items[1]->LikeCount, 1);
  EXPECT_FALSE(OwnBoard(ann)[1]->HasLiked);  // only for the one who liked it

  EXPECT_EQ(ann.Ask<MessageBoardClearReceivedItemsRspMsg>(MessageBoardClearReceivedItemsReqMsg{}).ErrorCode, 0);
  // Clearing takes the pinned note and the robot's greeting as well.
  EXPECT_TRUE(OwnBoard(ann).empty());
}

TEST_F(MailAndBoardTest, TheReadMarkNeverPassesTheNewestNote) {
  ann.EnterAs("Annabel");
  const int64_t newest = OwnBoard(ann).at(0)->Id;
  // Asks for a mark far past the newest note. With a newest id of 5 the request would say 1005,
  // and the mark kept must be 5.
  ann.Ask<MessageBoardReadLatestReceivedItemsRspMsg>(MessageBoardReadLatestReceivedItemsReqMsg{newest + 1000});
  const auto latest = ann.Ask<MessageBoardGetLatestReceivedItemsRspMsg>(MessageBoardGetLatestReceivedItemsReqMsg{});
  EXPECT_EQ(latest.ReadItemId, newest);
}

// Where a shared picture's code leads: a page that invites, and repeats nothing of what the link carried.
TEST_F(MailAndBoardTest, AShareLinkLeadsToAnInvitation) {
  // The code carries a percent-encoded b tag, so a page that decoded and repeated it would fail
  // the last check.
  const auto page = HttpClient::SendAsync(HttpRequest{server.Url("https") + "/share?code=%3Cb%3Ehi%3C/b%3E"}).Get();
  EXPECT_TRUE(page.IsSuccess());
  EXPECT_THAT(page.Body, testing::HasSubstr("Twinpath"));
  EXPECT_THAT(page.Body, testing::Not(testing::HasSubstr("<b>")));
}

}  // namespace
}  // namespace server
