/*
 * Drives private talks from both ends: the scripted server delivers friend lists, lines, refusals
 * and ping answers, while the tests call the channel and its sessions as the client would. A talk
 * comes from an online friend or from a line received, counts unread lines until it has the focus,
 * and passes its lines to a history file under the test's folder. The tests follow that path
 * through events, the unread total, paged history and the file itself. Since the channel is a
 * singleton, the friends have to arrive before most tests can ask it for a session.
 */
#include "client/chat/PrivateChatChannel.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <fstream>

#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatFixture.h"
#include "common/bytes/TextCodes.h"
#include "common/core/ScopeExit.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/social/FriendMessages.h"

namespace client::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Session = PrivateChatChannel::Session;

// Counts down with both ends included, in the newest-first order of history pages: Numbers(4, 1)
// gives "4", "3", "2", "1".
std::vector<std::string> Numbers(int from, int downTo) {
  std::vector<std::string> numbers;
  for (int i = from; i >= downTo; --i) numbers.push_back(std::to_string(i));
  return numbers;
}

struct PrivateChatTest : ChatFixture {
  PrivateChatChannel& channel = PrivateChatChannel::Instance();
  std::vector<std::vector<std::string>> pages;
  std::vector<int32_t> totals;

  // Records each total that is raised, so a test can tell a change that raised nothing from one
  // that raised the same number again.
  PrivateChatTest() {
    channel.OnUnreadMsgCountChanged.Add(this, [this](int32_t total) { totals.push_back(total); });
  }

  static Shared<models::Friend> Entry(int32_t friendId, bool online) {
    auto entry = New<models::Friend>();
    entry->FriendId.Set(friendId);
    entry->State.Set(FriendState::Normal);
    auto info = New<PlayerInfo>();
    info->UserId = friendId;
    info->IsOnline = online;
    entry->Info.Set(info);
    return entry;
  }
  void FriendsArrive(std::initializer_list<std::pair<int32_t, bool>> friends) {
    NotifyInitFriendsMsg list;
    // Emptied first so that the message carries exactly the friends given.
    list.Friends.clear();
    for (const auto& [id, online] : friends) list.Friends.push_back(Entry(id, online));
    server.Deliver(list);
  }
  void GoesOnline(int32_t friendId, bool online) {
    server.Deliver(NotifyFriendInfoChangedMsg{friendId, Entry(friendId, online)->Info()});
  }
  // The contents are running numbers, so order and gaps show in the results: Lines(Friend, 14, 21)
  // delivers "21" to "34".
  void Lines(int32_t senderId, int count, int first = 1) {
    for (int i = first; i < first + count; ++i) Receive(Line(models::ChatType::Player, senderId, std::to_string(i)));
  }
  // Reads pages from 0 until an empty one.
  std::vector<std::vector<std::string>> AllPages(const Session& session) {
    pages.clear();
    session->OnReadHistoryMessageEvent.Add(this, [this](const std::vector<ChatLine>& page) {
      std::vector<std::string> contents;
      contents.reserve(page.size());
      for (const auto& line : page) contents.push_back(line->Content);
      pages.push_back(contents);
    });
    // The first read happens because no page is there yet, and the loop ends on the first empty
    // page, which stays in the result. It relies on ReadHistory raising its event before it
    // returns; otherwise the index would run on with nothing gathered.
    for (int32_t index = 0; pages.empty() || !pages.back().empty(); ++index) session->ReadHistory(index);
    // Without this a second call on the same session would gather through two handlers.
    session->OnReadHistoryMessageEvent.Remove(this);
    return pages;
  }
  // The owner's id comes before the friend's in the path, which keeps two accounts on one machine
  // apart.
  std::filesystem::path FileOf(int32_t ownerId, int32_t friendId) const {
    return folder.Path() / "chat" / std::to_string(ownerId) / std::to_string(friendId);
  }
};

TEST_F(PrivateChatTest, OnlineFriendsHaveTalksThatEndWhenTheyGoOffline) {
  std::vector<std::string> events;
  channel.OnAddSession.Add(this, [&](const Session& s) { events.push_back("add " + std::to_string(s->FriendId())); });
  channel.OnRemoveSession.Add(this,
                              [&](const Session& s) { events.push_back("end " + std::to_string(s->FriendId())); });
  // Friend 43 is listed but offline, so "add 43" may come only from the change that follows.
  FriendsArrive({{Friend, true}, {43, false}});
  GoesOnline(43, true);
  GoesOnline(Friend, false);
  Lines(9000, 1);  // anyone who writes
  EXPECT_THAT(events, ElementsAre("add 42", "add 43", "end 42", "add 9000"));
  EXPECT_EQ(channel.GetSession(Friend), nullptr);
}

TEST_F(PrivateChatTest, FocusReadsATalkAndTheTotalFollowsEveryCount) {
  FriendsArrive({{Friend, true}, {43, true}});
  Lines(Friend, 3);
  Lines(43, 2);
  EXPECT_EQ(channel.UnreadMsgCount(), 5);
  totals.clear();
  const Session talk = channel.GetSession(Friend);
  talk->SetIsFocus(true);
  Lines(Friend, 1, 4);  // read as it comes
  // Focus takes the friend's 3 lines off the total of 5 and leaves 2. The fourth line arrives in a
  // focused talk and raises no further total.
  EXPECT_THAT(totals, ElementsAre(2));
  EXPECT_EQ(channel.FocusSession(), talk);

  const Session ended = channel.GetSession(43);
  ended->SetIsFocus(true);
  // One talk at most has the focus: giving it to 43 takes it from the first talk and brings the
  // total from 2 to 0.
  EXPECT_FALSE(talk->IsFocus());
  channel.RemoveSession(43);
  EXPECT_EQ(channel.FocusSession(), nullptr);
  EXPECT_THAT(totals, ElementsAre(2, 0));  // removing one raises no count

  // A talk that has ended no longer reaches the channel, though a row may still hold it.
  ended->SetIsFocus(false);
  ended->SetIsFocus(true);
  EXPECT_EQ(channel.FocusSession(), nullptr);
}

TEST_F(PrivateChatTest, ALineSentJoinsTheTalkItWasSentInOnlyOnceItWent) {
  std::vector<int32_t> codes;
  const auto note = [&](int32_t code, const std::string&) { codes.push_back(code); };
  // No talk has the focus yet, so this line has no receiver and its callback gets
  // InvalidOperation.
  channel.SendMessage("to nobody", ChatMessageContentType::Text, note);
  FriendsArrive({{Friend, true}});
  const Session talk = channel.GetSession(Friend);
  talk->SetIsFocus(true);
  player->NickName.Set("Ann");
  channel.SendMessage("hello", ChatMessageContentType::Text, note);
  // Settles "hello" before the connection drops. A line still waiting for its ping at that moment
  // would be withdrawn, and the talk would have no latest message.
  AnswerPings();
  server.Drop();
  channel.SendMessage("lost", ChatMessageContentType::Text, note);

  EXPECT_THAT(codes, ElementsAre(EC::InvalidOperation, EC::Success, EC::SendMsgFail));
  EXPECT_EQ(server.LastSent<SendChatToPlayerMsg>().ReceiverId, Friend);
  ASSERT_NE(talk->LatestMessage(), nullptr);
  EXPECT_EQ(talk->LatestMessage()->Content, "hello");
  EXPECT_EQ(talk->LatestMessage()->Sender->UserId, Me);
  EXPECT_EQ(talk->LatestMessage()->Sender->NickName, "Ann");
}

// The server answers only a refusal, which names no line: a line of the player's waits for the answer to the ping
// sent after it before the file takes it, and leaves the talk if the refusal comes first.
TEST_F(PrivateChatTest, ALineThatTheServerRefusesLeavesTheTalkAndNeverReachesTheFile) {
  FriendsArrive({{Friend, true}});
  const Session talk = channel.GetSession(Friend);
  talk->SetIsFocus(true);
  std::vector<std::string> withdrawn;
  talk->OnWithdrawMessageEvent.Add(this, [&](const ChatLine& line) { withdrawn.emplace_back(line->Content); });
  Lines(Friend, 1);
  channel.SendMessage("too long", ChatMessageContentType::Text, {});
  Lines(Friend, 1, 2);  // her answer comes before the server's word on the line
  ASSERT_EQ(talk->LatestMessage()->Content, "2");
  // "1" is already written. "2" is held back behind the unsettled line, so that the file keeps the
  // order of the talk.
  EXPECT_EQ(ChatHistoryFile(Me, Friend).ReadAll().size(), 1u);  // the file waits

  server.Deliver(SendChatFailMsg{EC::InvalidArg});
  EXPECT_THAT(withdrawn, ElementsAre("too long"));
  std::vector<std::string> kept;
  for (const auto& line : ChatHistoryFile(Me, Friend).ReadAll()) kept.emplace_back(line->Content);
  // The refusal removes the line in doubt and releases the one behind it.
  EXPECT_THAT(kept, ElementsAre("1", "2"));

  // One that went: a world line's refusal after it is the world line's.
  const size_t pings = server.Sent<PingReqMsg>().size();
  channel.SendMessage("fine", ChatMessageContentType::Text, {});
  const int64_t afterFine = server.Sent<PingReqMsg>().at(pings).Timestamp;
  ChatManager::Instance().SendChatToWorld("again, too soon", ChatMessageContentType::Text);
  // Answering just this ping settles "fine" before the refusal arrives, so the refusal can no
  // longer be laid to it. Had both pings been answered first, the test would not show which line
  // the refusal is matched with.
  server.Deliver(PingRspMsg{afterFine});
  server.Deliver(SendChatFailMsg{EC::ChatSendTooFrequently});
  AnswerPings();
  EXPECT_THAT(withdrawn, ElementsAre("too long"));
  EXPECT_EQ(ChatHistoryFile(Me, Friend).ReadAll().back()->Content, "fine");
  EXPECT_EQ(talk->LatestMessage()->Content, "fine");

  // A line whose word never came, as the connection ended, counts as not sent.
  channel.SendMessage("cut off", ChatMessageContentType::Text, {});
  server.Drop();
  EXPECT_THAT(withdrawn, ElementsAre("too long", "cut off"));
  // Still "1", "2" and "fine": the line cut off was never written.
  EXPECT_EQ(ChatHistoryFile(Me, Friend).ReadAll().size(), 3u);
}

TEST_F(PrivateChatTest, HistoryPagesGoBackPastTheHotLinesThroughThisTalkIntoTheFile) {
  FriendsArrive({{Friend, true}});
  Lines(Friend, 20);
  GoesOnline(Friend, false);
  GoesOnline(Friend, true);
  Lines(Friend, 14, 21);  // lines 25 to 34 are hot
  const Session talk = channel.GetSession(Friend);

  // The first page of ten crosses the seam: 24 to 21 come from this talk, 20 to 15 from the file.
  // The pages after it hold 14 to 5 and 4 to 1.
  std::vector<std::string> first = Numbers(24, 21), rest = Numbers(20, 15);
  first.insert(first.end(), rest.begin(), rest.end());
  EXPECT_THAT(AllPages(talk), ElementsAre(first, Numbers(14, 5), Numbers(4, 1), IsEmpty()));

  std::vector<std::string> replayed;
  talk->OnRecvMessageEvent.Add(this, [&](const ChatLine& line) { replayed.push_back(line->Content); });
  talk->RecoverHotMessage();
  // The replay runs oldest first, the reverse of the history pages, and leaves nothing unread.
  EXPECT_EQ(replayed.front(), "25");
  EXPECT_EQ(replayed.back(), "34");
  EXPECT_EQ(talk->UnreadMsgCount(), 0);
}

// It is kept for its owner alone, under the umask that most users have.
TEST_F(PrivateChatTest, ALineIsKeptTheMomentItComesSoAKilledClientLosesNothing) {
  // With this mask new files would by default be readable by group and others, so the check below
  // passes only if the permissions are narrowed on purpose. The mask belongs to the whole process
  // and is put back even when an assertion leaves the test early.
  const mode_t given = umask(022);
  const ScopeExit restore([given] { umask(given); });
  FriendsArrive({{Friend, true}});
  Lines(Friend, 3);
  // No talk has ended: what a client killed now would leave behind.
  const auto kept = ChatHistoryFile(Me, Friend).ReadAll();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[2]->Content, "3");
  EXPECT_EQ(kept[2]->Sender->UserId, Friend);
  // The chat folder, the owner's folder and the file are each checked, since an open folder would
  // still show whom the owner talks to.
  for (const auto& written : {folder.Path() / "chat", FileOf(Me, Friend).parent_path(), FileOf(Me, Friend)}) {
    const auto others = std::filesystem::status(written).permissions() &
                        (std::filesystem::perms::group_all | std::filesystem::perms::others_all);
    EXPECT_EQ(others, std::filesystem::perms::none) << written;
  }
}

TEST_F(PrivateChatTest, OneAccountDoesNotReadAnothersTalkWithTheSameFriend) {
  FriendsArrive({{Friend, true}});
  Lines(Friend, 12);
  // Signing in with an unchanged id must not end the talks; the change of id further down must.
  SignIn();  // the same account again, as after a reconnection
  EXPECT_NE(channel.GetSession(Friend), nullptr);

  const auto other = New<Player>();
  other->UserId.Set(Me + 1);
  appcore::PlayerManager::Instance().SetMyPlayer(other);
  EXPECT_EQ(channel.GetSession(Friend), nullptr);  // the first account's talks have ended
  FriendsArrive({{Friend, true}});
  EXPECT_THAT(AllPages(channel.GetSession(Friend)), ElementsAre(IsEmpty()));
  EXPECT_TRUE(std::filesystem::exists(FileOf(Me, Friend)));
  // Reading an empty history creates no file for the second account.
  EXPECT_FALSE(std::filesystem::exists(FileOf(Me + 1, Friend)));
}

TEST_F(PrivateChatTest, ADamagedLineIsSkippedAndTheRestIsRead) {
  std::filesystem::create_directories(FileOf(Me, Friend).parent_path());
  {
    std::ofstream file(FileOf(Me, Friend), std::ios::binary);
    // The four records end in "\r\n", "\n", "\r" and "\n", so the reader has to split on each of
    // these. Of the two bad ones, the first is plain text and the second is valid Base64 whose
    // three bytes make no chat line. Each costs one warning and no error.
    file << ChatHistoryFile::Encode(*Line(models::ChatType::Player, Friend, "first")) << "\r\n"
         << "not a line at all\n"
         << Base64::Encode(Bytes{1, 2, 3}) << "\r"
         << ChatHistoryFile::Encode(*Line(models::ChatType::Player, Friend, "last")) << "\n";
  }
  FriendsArrive({{Friend, true}});
  EXPECT_THAT(AllPages(channel.GetSession(Friend)), ElementsAre(ElementsAre("last", "first"), IsEmpty()));
  EXPECT_EQ(log.Warnings().size(), 2u);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace client::testing
