/*
 * Each test runs a server process with chat settings of its own and talks to it through protocol
 * clients, sending chat lines and waiting for the notices or refusals that come back. Most tests
 * share a fixture in which Ann and Ben have already entered, while the last three start a server
 * with other limits. Since lines reach a client in order, a test shows that something was not
 * delivered by awaiting a later line as a marker and then looking through what is still unread.
 * Much rests on this order: a reply or an echo is awaited before another client takes the next
 * step, so that the server has surely handled the earlier one.
 */
#include <gmock/gmock.h>

#include "models/general/EC.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/BlockMessages.h"
#include "serialisation/social/ChatMessages.h"
#include "serialisation/social/CommunityMessages.h"
#include "serialisation/social/FamilyAdministrationMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

using support::ProtocolClient;

// Gathers the settings a server starts with: the given chat values, and a family cost of 50, as
// ShareAFamily founds a family with an account that has only just entered.
std::map<std::string, std::string> Tuned(const std::string& chat) {
  std::map<std::string, std::string> overrides;
  support::Patch(overrides, "Server/ChatTuning.json", chat);
  support::Patch(overrides, "Misc.json", R"({"CreateFamilyCost": 50})");
  return overrides;
}

// The message is tested for null before its fields are read. The sender is not compared, so lines
// of two senders in one test need different texts to be told apart.
bool IsLine(const ReceiveChatMessageMsg& notice, models::ChatType type, const std::string& content) {
  return notice.Message && notice.Message->ChatType == type && notice.Message->Content == content;
}

// Members are built in the order they are declared and destroyed in reverse: the server needs the
// tables before it, and the clients need the running server and go before it does.
struct ChatTest : testing::Test {
  support::ShippedTables tables;
  // At most 12 characters pass, so "far too long a line", with 19, is refused. Two lines of a kind
  // fit in the sender's window, which is long enough for a test to count on the third being
  // refused.
  support::ServerProcess server{Tuned(R"({"RobotReplyDelay": 1, "WorldNoticeInterval": 0, "MaxChatLineLength": 12,
      "LinesPerSender": 2, "SenderWindow": 600000})")};
  ProtocolClient ann{server};
  ProtocolClient ben{server};

  ChatTest() {
    ann.EnterAs("Annabel");
    ben.EnterAs("Benedict");
  }

  ReceiveChatMessageMsg AwaitLine(ProtocolClient& client, models::ChatType type, const std::string& content) {
    return client.Await<ReceiveChatMessageMsg>([&](const auto& notice) { return IsLine(notice, type, content); });
  }
  // Ann's room, which her friend Ben joins.
  void ShareARoom() {
    // Ask waits for the response, so each step is done on the server before the other client
    // builds on it: the request before its acceptance, the room before the invitation, the
    // invitation before Ben joins.
    ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{ben.UserId()});
    ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()});
    const int64_t room = ann.Ask<AddRoomRspMsg>(AddRoomReqMsg{"1V1", "Map_Room_1V1", New<RoomOption>()}).Room->Id;
    ann.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{ben.UserId(), -1, -1});
    // A failed ASSERT returns from this helper alone, and the calling test goes on. It also needs
    // a function that returns void.
    ASSERT_EQ(ben.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{room, -1, -1}).ErrorCode, 0);
  }
  // Ann's family, which Ben joins.
  void ShareAFamily() {
    const auto family = ann.Ask<CreateFamilyRspMsg>(CreateFamilyReqMsg{"Maple"}).Family;
    // Checked first, as the next line reads the family's id through this pointer.
    ASSERT_TRUE(family);
    // Joining only files a request; Ben is a member once Ann, the owner, has accepted it on the
    // next line.
    ASSERT_EQ(ben.Ask<JoinFamilyRspMsg>(JoinFamilyReqMsg{family->FamilyId()}).ErrorCode, 0);
    ASSERT_EQ(ann.Ask<AcceptJoinFamilyRequestRspMsg>(AcceptJoinFamilyRequestReqMsg{ben.UserId()}).ErrorCode, 0);
  }
  // Takes one refusal off the client's queue, so every refused line needs one call. The notice is
  // read for its code alone, so a test must know from the order which line it answers.
  int32_t Refusal(ProtocolClient& client) { return client.Await<SendChatFailMsg>().ErrorCode; }
};

TEST_F(ChatTest, AWorldLineReachesEveryoneAndAPrivateOneOnlyItsReceiver) {
  ann.Send(SendChatToPlayerMsg{ben.UserId(), "psst", ChatMessageContentType::Text});
  const auto whisper = AwaitLine(ben, models::ChatType::Player, "psst");
  // The message sent holds just the receiver, the text and its type, so the sender's id and name
  // here were filled in by the server.
  EXPECT_EQ(whisper.Message->Sender->UserId, ann.UserId());
  EXPECT_EQ(whisper.Message->Sender->NickName, "Annabel");

  ann.Send(SendChatToWorldMsg{"0", ChatMessageContentType::Texture});
  AwaitLine(ben, models::ChatType::World, "0");
  AwaitLine(ann, models::ChatType::World, "0");
  // Lines come in order: had the whisper come back to its sender, it would be waiting before the world line.
  EXPECT_THAT(ann.UnreadNames(), testing::Not(testing::Contains("ReceiveChatMessageMsg")));
}

TEST_F(ChatTest, ARoomLineReachesTheRoomTheSenderToo) {
  ShareARoom();

  ben.Send(SendChatToRoomMsg{"ready?", ChatMessageContentType::Text});
  AwaitLine(ann, models::ChatType::Room, "ready?");
  AwaitLine(ben, models::ChatType::Room, "ready?");
}

TEST_F(ChatTest, AFightLineReachesTheFightersTheSenderToo) {
  ShareARoom();
  ben.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  ASSERT_EQ(ann.Ask<StartRoomFightRspMsg>(StartRoomFightReqMsg{}).ErrorCode, 0);
  // Ben waits until he is told of the fight, since a line sent to it by someone who is not in one
  // is refused with NotFighting.
  ben.Await<NotifyStartFightMsg>();

  ben.Send(SendChatToFightMsg{"3", ChatMessageContentType::Texture});
  AwaitLine(ann, models::ChatType::Fight, "3");
  AwaitLine(ben, models::ChatType::Fight, "3");
}

TEST_F(ChatTest, AFamilyLineReachesTheMembersWithTheSendersPlaceInTheFamily) {
  ShareAFamily();
  ProtocolClient carl{server};
  carl.EnterAs("Carlotta");

  ann.Send(SendChatToFamilyMsg{"welcome!", ChatMessageContentType::Text});
  // Ann founded the family, so her place in it is Owner.
  EXPECT_EQ(AwaitLine(ben, models::ChatType::Family, "welcome!").Message->Sender->Identity, FamilyIdentity::Owner);
  AwaitLine(ann, models::ChatType::Family, "welcome!");
  // Carlotta is no member. Ann has her own family line back by now, so had it gone to Carlotta
  // too, it would be waiting before this marker.
  carl.Send(SendChatToWorldMsg{"hello", ChatMessageContentType::Text});
  AwaitLine(carl, models::ChatType::World, "hello");
  EXPECT_THAT(carl.UnreadNames(), testing::Not(testing::Contains("ReceiveChatMessageMsg")));
}

TEST_F(ChatTest, LinesThatBreakTheRulesAreRefused) {
  // Each row sends one line and names the refusal it must bring. Four rows are world lines sent
  // one after another, yet all expect InvalidArg: a line that breaks a rule is refused for that
  // and not for the sender's pace.
  const struct {
    std::function<void()> send;
    int32_t refusal;
  } cases[] = {
      {[&] {
         ann.Send(SendChatToRoomMsg{"hello", ChatMessageContentType::Text});
       },
       EC::NotFoundRoom},
      {[&] {
         ann.Send(SendChatToFamilyMsg{"hello", ChatMessageContentType::Text});
       },
       EC::NotJoinedFamily},
      {[&] {
         ann.Send(SendChatToFightMsg{"hello", ChatMessageContentType::Text});
       },
       EC::NotFighting},
      {[&] {
         ann.Send(SendChatToWorldMsg{"far too long a line", ChatMessageContentType::Text});
       },
       EC::InvalidArg},
      {[&] {
         ann.Send(SendChatToWorldMsg{"", ChatMessageContentType::Text});
       },
       EC::InvalidArg},
      {[&] {
         // A texture line carries a number as its text. The other tests send "0" to "3" with
         // success; 999 and -1 are refused.
         ann.Send(SendChatToWorldMsg{"999", ChatMessageContentType::Texture});
       },
       EC::InvalidArg},
      {[&] {
         ann.Send(SendChatToWorldMsg{"-1", ChatMessageContentType::Texture});
       },
       EC::InvalidArg},
      {[&] {
         ann.Send(SendChatToPlayerMsg{ann.UserId(), "me", ChatMessageContentType::Text});
       },
       EC::PlayerNotExists},
      {[&] {
         ann.Send(SendChatToPlayerMsg{99999999, "who", ChatMessageContentType::Text});
       },
       EC::PlayerNotExists},
  };
  for (const auto& [send, refusal] : cases) {
    send();
    EXPECT_EQ(Refusal(ann), refusal);
  }
  // The friendship is what brings Ann the notice that Ben has gone. Without waiting for it, her
  // line could reach the server while he still counts as online.
  ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{ben.UserId()});
  ben.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()});
  ben.Disconnect();
  ann.Await<NotifyFriendInfoChangedMsg>([](const auto& notice) { return notice.Info && !notice.Info->IsOnline; });
  ann.Send(SendChatToPlayerMsg{ben.UserId(), "there?", ChatMessageContentType::Text});
  EXPECT_EQ(Refusal(ann), EC::ChatReceiverOffline);
}

TEST_F(ChatTest, TheWorldChatWaitsBetweenTheLinesOfOnePlayer) {
  ann.Send(SendChatToWorldMsg{"one", ChatMessageContentType::Text});
  AwaitLine(ann, models::ChatType::World, "one");
  // Two lines are within LinesPerSender, so this refusal comes from the world chat's own pause.
  // Awaiting the first line shows that it was accepted.
  ann.Send(SendChatToWorldMsg{"two", ChatMessageContentType::Text});
  EXPECT_EQ(Refusal(ann), EC::ChatSendTooFrequently);
  // Another player's pause is their own.
  ben.Send(SendChatToWorldMsg{"three", ChatMessageContentType::Text});
  AwaitLine(ann, models::ChatType::World, "three");
}

TEST_F(ChatTest, EveryKindOfLineHasABudgetOfItsOwnForEachSender) {
  ShareAFamily();
  ShareARoom();
  // Sends the same text once by each of three kinds, the private one to whichever of the two is
  // not the sender.
  const auto sendAll = [&](ProtocolClient& sender, const std::string& text) {
    sender.Send(SendChatToPlayerMsg{&sender == &ann ? ben.UserId() : ann.UserId(), text, ChatMessageContentType::Text});
    sender.Send(SendChatToRoomMsg{text, ChatMessageContentType::Text});
    sender.Send(SendChatToFamilyMsg{text, ChatMessageContentType::Text});
  };
  // Two rounds make six lines, all of which arrive; a budget of two shared between the kinds would
  // stop the third.
  for (const std::string text : {"one", "two"}) {
    sendAll(ann, text);
    for (const auto type : {models::ChatType::Player, models::ChatType::Room, models::ChatType::Family})
      AwaitLine(ben, type, text);
  }
  sendAll(ann, "three");
  // One refusal for each kind, as each has spent its two lines.
  for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(Refusal(ann), EC::ChatSendTooFrequently);
  // Ben's budget is his own.
  sendAll(ben, "mine");
  for (const auto type : {models::ChatType::Player, models::ChatType::Room, models::ChatType::Family})
    AwaitLine(ann, type, "mine");

  ben.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  ASSERT_EQ(ann.Ask<StartRoomFightRspMsg>(StartRoomFightReqMsg{}).ErrorCode, 0);
  ben.Await<NotifyStartFightMsg>();
  // The fight's budget is still whole although the other three are spent: "1" and "2" go through
  // and "3" is refused.
  for (const std::string emoji : {"1", "2", "3"}) ann.Send(SendChatToFightMsg{emoji, ChatMessageContentType::Texture});
  AwaitLine(ben, models::ChatType::Fight, "2");
  EXPECT_EQ(Refusal(ann), EC::ChatSendTooFrequently);
  EXPECT_THAT(ann.UnreadNames(), testing::Not(testing::Contains("SendChatFailMsg")));
}

TEST_F(ChatTest, NobodyHearsTheLinesOfSomeoneTheyHaveBlocked) {
  ShareAFamily();
  ASSERT_EQ(ben.Ask<AddBlockRspMsg>(AddBlockReqMsg{ann.UserId()}).ErrorCode, 0);
  ann.Send(SendChatToFamilyMsg{"hush", ChatMessageContentType::Text});
  ann.Send(SendChatToWorldMsg{"hush", ChatMessageContentType::Text});
  // To Ann, her lines went as any other.
  AwaitLine(ann, models::ChatType::Family, "hush");
  // With both echoes back, the server has dealt with Ann's lines before Ben sends his marker.
  AwaitLine(ann, models::ChatType::World, "hush");
  // Lines come in order: Ann's would be waiting before Ben's own.
  ben.Send(SendChatToFamilyMsg{"mark", ChatMessageContentType::Text});
  AwaitLine(ben, models::ChatType::Family, "mark");
  EXPECT_THAT(ben.UnreadNames(), testing::Not(testing::Contains("ReceiveChatMessageMsg")));
  // The block works one way: Ann still hears Ben.
  AwaitLine(ann, models::ChatType::Family, "mark");
}

TEST_F(ChatTest, ARobotAnswersAPrivateLine) {
  constexpr int32_t Robot = 7;
  ann.Send(SendChatToPlayerMsg{Robot, "hi robot", ChatMessageContentType::Text});
  // Awaited without a condition, so the first chat line Ann gets must be the robot's answer and
  // not her own line sent back.
  const auto answer = ann.Await<ReceiveChatMessageMsg>();
  EXPECT_EQ(answer.Message->ChatType, models::ChatType::Player);
  EXPECT_EQ(answer.Message->Sender->UserId, Robot);
  EXPECT_FALSE(answer.Message->Content.empty());
}

TEST(ChatNoticesTest, WorldNoticesComeInTurn) {
  support::ShippedTables tables;
  support::ServerProcess server{Tuned(R"({"WorldNoticeInterval": 20,
      "WorldNotices": [{"Type": "System", "Content": "bar"}, {"Type": "Notification", "Content": "chat"}]})")};
  ProtocolClient ann{server};
  ann.EnterAs("Annabel");
  const auto first = ann.Await<ReceiveWorldNotificationMsg>();
  const auto second = ann.Await<ReceiveWorldNotificationMsg>();
  // Which notice comes first is left open, as the server has been running since before Ann
  // entered; two in a row must differ.
  EXPECT_NE(first.Type, second.Type);
  for (const auto& notice : {first, second})
    EXPECT_EQ(notice.Content, notice.Type == WorldNotificationType::System ? "bar" : "chat");
}

// The world's lines of everyone together take their turns, here one of young accounts in 2 s: past it a line waits,
// holding its sender's later requests, so that the ping after it is answered only once it has gone; and one that finds
// the turns' room taken by a share as large as its own is refused to its sender alone, at once.
TEST(WorldChatTest, TheWorldsLinesOfAllTakeTheirTurns) {
  support::ShippedTables tables;
  support::ServerProcess server{Tuned(R"({"WorldNoticeInterval": 0, "WorldLinesInAll": 10, "YoungWorldLines": 1,
      "WorldWindow": 2000, "WorldLinesWaiting": 1, "LongestWorldLineWait": 10000})")};
  ProtocolClient ann{server}, ben{server}, carl{server};
  ann.EnterAs("Annabel");
  ben.EnterAs("Benedict");
  carl.EnterAs("Caroline");
  // The text is captured by value, so the returned predicate does not depend on the caller's
  // string.
  const auto isLine = [](const std::string& content) {
    return [content](const ReceiveChatMessageMsg& notice) { return IsLine(notice, models::ChatType::World, content); };
  };

  ann.Send(SendChatToWorldMsg{"first", ChatMessageContentType::Text});
  for (ProtocolClient* hearer : {&ann, &ben, &carl}) hearer->Await<ReceiveChatMessageMsg>(isLine("first"));
  // "first" has used the one turn of the window, so "second" takes the single waiting place, and
  // "third" finds it occupied.
  ben.Send(SendChatToWorldMsg{"second", ChatMessageContentType::Text});
  ben.Send(PingReqMsg{7});
  carl.Send(SendChatToWorldMsg{"third", ChatMessageContentType::Text});
  EXPECT_EQ(carl.Await<SendChatFailMsg>().ErrorCode, EC::SystemBusy);

  std::vector<std::string> order;
  // Reads all that Ben receives up to the ping's answer, keeping the chat lines. He has already
  // taken "first", so exactly "second" must remain; a ping answered too early would leave the list
  // empty.
  for (network::NetPackage next = ben.Next();; next = ben.Next()) {
    if (next.MessageType() == &common::TableOf<PingRspMsg>()) break;
    if (next.MessageType() == &common::TableOf<ReceiveChatMessageMsg>())
      order.push_back(next.GetMessage<ReceiveChatMessageMsg>().Message->Content);
  }
  EXPECT_THAT(order, testing::ElementsAre("second")) << "the line went before the ping's answer";
  ann.Await<ReceiveChatMessageMsg>(isLine("second"));
  EXPECT_THAT(ann.UnreadNames(), testing::Not(testing::Contains("ReceiveChatMessageMsg"))) << "the third never went";
}

// What those who are not his friends send one player is bounded, here to two lines in all and one of each, while his
// friend's lines reach him as ever.
TEST(StrangersLinesTest, StrangersPrivateLinesToOnePlayerAreBoundedAndAFriendsPass) {
  support::ShippedTables tables;
  support::ServerProcess server{Tuned(R"({"WorldNoticeInterval": 0, "StrangersLinesPerReceiver": 2,
      "LinesPerStranger": 1, "SenderWindow": 600000})")};
  ProtocolClient ann{server}, ben{server}, carl{server}, dan{server}, eve{server};
  ann.EnterAs("Annabel");
  for (auto [client, name] : {std::pair{&ben, "Benedict"}, {&carl, "Caroline"}, {&dan, "Daniel"}, {&eve, "Evelyn"}})
    client->EnterAs(name);
  ASSERT_EQ(ann.Ask<AddFriendRspMsg>(AddFriendReqMsg{eve.UserId()}).ErrorCode, 0);
  ASSERT_EQ(eve.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()}).ErrorCode, 0);

  // The rows run in order and share the budgets. Ben's first line takes one of the strangers' two;
  // his second is refused and takes nothing, so Carl's still fits. Dan has sent none, yet finds
  // both gone. Eve's two lines pass after that, though a stranger may send only one.
  const struct {
    ProtocolClient& sender;
    const char* line;
    int32_t refusal;  // 0 when it reaches Ann
  } rows[] = {
      {ben, "ben one", 0},   {ben, "ben two", EC::ChatSendTooFrequently},  // his own to her spent
      {carl, "carl one", 0}, {dan, "dan one", EC::ChatSendTooFrequently},  // strangers' in all spent
      {eve, "eve one", 0},                                                 // her friend
      {eve, "eve two", 0},
  };
  for (const auto& row : rows) {
    row.sender.Send(SendChatToPlayerMsg{ann.UserId(), row.line, ChatMessageContentType::Text});
    // Each row is settled, at the sender or at Ann, before the next is sent, which fixes the order
    // in which the server counts lines from different clients.
    if (row.refusal != 0) {
      EXPECT_EQ(row.sender.Await<SendChatFailMsg>().ErrorCode, row.refusal) << row.line;
    } else {
      ann.Await<ReceiveChatMessageMsg>(
          [&](const ReceiveChatMessageMsg& notice) { return IsLine(notice, models::ChatType::Player, row.line); });
    }
  }
  // Every line due to Ann was awaited above, so one left over would be a refused line that reached
  // her all the same.
  EXPECT_THAT(ann.UnreadNames(), testing::Not(testing::Contains("ReceiveChatMessageMsg")));
}

}  // namespace
}  // namespace server
