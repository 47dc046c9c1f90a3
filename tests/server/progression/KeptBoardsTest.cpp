// The boards' answers are kept as bytes: made again when what they show changes, and not otherwise. Run in this
// process, so that the makings can be counted.

#include <gmock/gmock.h>

#include "common/async/MessageLooper.h"
#include "common/config/DefineManager.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevel.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/progression/RankMessages.h"
#include "serialisation/social/FamilyMessages.h"
#include "serialisation/social/MessageBoardMessages.h"
#include "server/core/Feature.h"
#include "server/core/Store.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"
#include "server/services/RaceRecords.h"
#include "support/common/Folders.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/RecordingConnection.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

// The session is built from the connection, so the connection has to be declared first.
struct Client {
  Shared<support::RecordingConnection> connection = New<support::RecordingConnection>();
  server::Session session{connection};
};

// A solo board file, on which races keep records.
std::string SoloBoard() {
  // The first match is taken; the name comes back empty when no board has both a game mode and the
  // Solo scheme.
  for (const auto& board : DefineManager::Instance().GetDefines<LineGridFileDefine>())
    if (!board->GameModes.empty() && board->Schemes.Contains("Solo")) return board->Name;
  return {};
}

// What the last answer of that type shows: whether its rows hold that user, and the asker's own row's name.
struct Shown {
  bool Holds = false;
  std::string Mine;
};

// Looks at the newest answer of that type, whichever request it was for. Several boards share one
// type, so a test has to ask for its board just before it reads. With no answer yet, the result
// holds nobody and has no name.
template <class Response>
Shown LastShown(const Client& client, int32_t userId) {
  const std::vector<Response> answers = client.connection->Received<Response>();
  if (answers.empty()) return {};
  const Response& last = answers.back();
  Shown shown{.Holds = std::ranges::any_of(last.Ranks, [&](const auto& row) { return row->UserId == userId; })};
  // Some answers have no field for the asker's own row, and this has to compile for them too. Mine
  // stays empty then, as it does when the row is null.
  if constexpr (requires { last.MyRank; })
    if (last.MyRank) shown.Mine = last.MyRank->NickName;
  return shown;
}

// A board: how to ask for it, what it shows, and what puts someone on it.
struct Kind {
  std::string Name;
  std::function<void(Client&)> Ask;
  std::function<Shown(const Client&, int32_t userId)> Last;
  // The asker is passed as well because the friends' board needs the two to be linked; the other
  // boards ignore it.
  std::function<void(Player& asker, Player& other)> PutOn;
  bool HoldsMine = true;  // whether the answer holds the asker's own row
};

// The store, clock and features are shared by the whole suite, and so is the count of makings.
// Players and standings left by one test are still there in the next, so each test makes its own
// players and compares the count with a baseline that it took itself, not with a fixed number.
class KeptBoards : public testing::Test {
 protected:
  // The features start last, when the tables, the store, the stepped clock and the message manager
  // are in place, and TearDownTestSuite() stops them first.
  static void SetUpTestSuite() {
    tables.emplace();
    Store::Instance().Open(folder->Path() / "server.db");
    MessageLooper::Instance().RunOnce();
    time.emplace();
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    features.emplace();
  }
  static void TearDownTestSuite() {
    features.reset();
    time.reset();
    NetMessageManager::Instance().Stop();
    Store::Instance().Close();
    tables.reset();
  }

  // Ids count up from 30001 across the whole suite, so no two tests share a player. The nickname
  // follows the id, as in Kept30001, which keeps names distinct too.
  static Player& NewPlayer() {
    static int32_t last = 30000;
    ++last;
    Players::Instance().Create(last, Format("Kept{0}", last));
    return *Players::Instance().Find(last);
  }

  // Called before the client goes out of scope, as its session dies with it. Passing zero leaves
  // the clock where it was, so leaving, entering and asking bring no board nearer to its week's
  // turn.
  static void Leave(Client& client) {
    Sessions::Instance().SignOut(client.session);
    time->Pass(0);
  }

  static void Enter(Client& client, Player& player) {
    Sessions::Instance().SignIn(client.session, player.UserId());
    Sessions::Instance().Enter(client.session, Players::Instance().Find(player.UserId()));
    time->Pass(0);
  }

  // Sends the request the way a client would: it is serialised, framed, read back from the frame
  // and dispatched to the session. Whatever is answered lands in the client's recording
  // connection, where LastShown() finds it. A frame that cannot be read back throws at value() and
  // fails the test.
  template <class Request>
  static void Ask(Client& client, const Request& request) {
    const PooledBytes body = NetMessageSerializer::Serialize(request);
    NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, false, [&](ByteSpan frame) {
      Requests::Instance().Dispatch(client.session, NetPackage::FromBytes(frame, false).value());
      return true;
    });
    time->Pass(0);
  }

  // Response is named by the caller and Request is deduced. The request is copied into the
  // closure, so each asking sends the very same one, and Last reads the type of answer that
  // belongs to it.
  template <class Response, class Request>
  static Kind Board(std::string name, Request request, std::function<void(Player&, Player&)> putOn,
                    bool holdsMine = true) {
    return {std::move(name), [request](Client& client) { Ask(client, request); }, &LastShown<Response>,
            std::move(putOn), holdsMine};
  }

  // The closures outlive this call, so they hold the board's name and the race by value. Each one
  // puts its player on a single kind of board by changing what that board ranks.
  static std::vector<Kind> Kinds() {
    const std::string solo = SoloBoard();
    const auto race = [solo](Player&, Player& other) { RaceRecords::Submit(solo, other, 1'000); };
    return {
        Board<GetScoreRanksRspMsg>("scores this week", GetScoreRanksReqMsg{ScoreRankType::ThisWeek},
                                   [](Player&, Player& other) { other.Score.Set(90'000); }),
        Board<GetScoreRanksRspMsg>("best scores", GetScoreRanksReqMsg{ScoreRankType::Top},
                                   [](Player&, Player& other) { other.MaxScore.Set(90'000); }),
        Board<GetDivisionRanksRspMsg>("divisions this season", GetDivisionRanksReqMsg{DivisionRankType::ThisSeason},
                                      [](Player&, Player& other) { other.DivisionExp.Set(90'000); }),
        Board<GetDivisionRanksRspMsg>("best divisions", GetDivisionRanksReqMsg{DivisionRankType::Top},
                                      [](Player&, Player& other) { other.MaxDivisionExp.Set(90'000); }),
        Board<GetPassRanksRspMsg>("levels passed", GetPassRanksReqMsg{PassRankType::ThisWeek},
                                  [](Player&, Player& other) {
                                    other.LastPassedPVELevelName.Set(
                                        PVEChapterManager::Instance().Levels().back()->Name);
                                  }),
        Board<GetStarRanksRspMsg>("stars", GetStarRanksReqMsg{StarRankType::ThisWeek},
                                  [](Player&, Player& other) { other.TotalPVEStar.Set(90'000); }),
        Board<GetLineGridRaceRanksRspMsg>("records of the week",
                                          GetLineGridRaceRanksReqMsg{LineGridRaceRankType::ThisWeek}, race, false),
        Board<GetSingleLineGridRaceRanksRspMsg>(
            "one board's times", GetSingleLineGridRaceRanksReqMsg{SingleLineGridRaceRankType::All, solo}, race),
        Board<GetSingleLineGridRaceRanksRspMsg>(
            "one board's times among friends",
            GetSingleLineGridRaceRanksReqMsg{SingleLineGridRaceRankType::Friend, solo},
            [race](Player& asker, Player& other) {
              // Two changes, a record and a friendship, yet the test expects one making for both,
              // at the next asking.
              race(asker, other);
              Contacts::Instance().SetState(asker.UserId(), other.UserId(), FriendState::Normal);
            }),
    };
  }

  static inline std::optional<support::ShippedTables> tables;
  // Made when the program starts and not reset with the rest, so it outlasts the store whose file
  // lies in it.
  static inline std::optional<support::TemporaryFolder> folder{std::in_place};
  static inline std::optional<support::SteppedTime> time;
  static inline std::optional<support::RunningFeatures> features;
};

// Takes each board through the same steps. If the count is 10 after the first asking, it stays 10
// while nothing shown changes, is 11 once ben is on the board, 12 when he is renamed, and 13 when
// ann is, or still 12 where the answer has no row of her own.
TEST_F(KeptBoards, AreMadeAgainOnlyWhenWhatTheyShowChanges) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    // New people for each board: ben must not be on it until PutOn, though the ones before him may
    // still be.
    Player &ann = NewPlayer(), &ben = NewPlayer(), &cid = NewPlayer();
    Client annsClient;
    Enter(annsClient, ann);
    const auto made = [] { return KeptAnswers::Instance().Made(); };

    kind.Ask(annsClient);
    // Read after the first asking, since that one may have to make the board.
    const int64_t first = made();
    kind.Ask(annsClient);
    cid.Signature.Set("on no board");  // someone whom no board shows
    kind.Ask(annsClient);
    EXPECT_EQ(made(), first) << "made again with nothing that it shows changed";
    EXPECT_FALSE(kind.Last(annsClient, ben.UserId()).Holds);

    kind.PutOn(ann, ben);
    kind.Ask(annsClient);
    EXPECT_EQ(made(), first + 1);
    EXPECT_TRUE(kind.Last(annsClient, ben.UserId()).Holds);

    // What a row shows of someone on the board, and the asker's own row.
    ben.NickName.Set(ben.NickName() + "B");
    kind.Ask(annsClient);
    EXPECT_EQ(made(), first + 2);
    // Where there is no own row, ann's name appears nowhere, as she has set no record herself, so
    // her new name must not cost a making.
    ann.NickName.Set(ann.NickName() + "A");
    kind.Ask(annsClient);
    if (kind.HoldsMine) {
      EXPECT_EQ(made(), first + 3);
      EXPECT_EQ(kind.Last(annsClient, ben.UserId()).Mine, ann.NickName());
    } else {
      EXPECT_EQ(made(), first + 2);
    }
    Leave(annsClient);
  }
}

// Askers alike share the board: each is given his own row, and a second asking of each costs nothing.
TEST_F(KeptBoards, EachAskerHasHisOwnRowOfTheSameBoard) {
  Player &ann = NewPlayer(), &ben = NewPlayer();
  Client annsClient, bensClient;
  Enter(annsClient, ann);
  Enter(bensClient, ben);
  const GetScoreRanksReqMsg request{ScoreRankType::ThisWeek};
  Ask(annsClient, request);
  Ask(bensClient, request);
  // Read once both have asked, so that whatever had to be made for either is already counted.
  const int64_t made = KeptAnswers::Instance().Made();
  Ask(annsClient, request);
  Ask(bensClient, request);
  EXPECT_EQ(KeptAnswers::Instance().Made(), made);
  // The id does not matter here, as only the asker's own row is read.
  EXPECT_EQ(LastShown<GetScoreRanksRspMsg>(annsClient, 0).Mine, ann.NickName());
  EXPECT_EQ(LastShown<GetScoreRanksRspMsg>(bensClient, 0).Mine, ben.NickName());

  // With the tag of the rows that it holds, the client gets only its own row.
  const int64_t tag = annsClient.connection->Received<GetScoreRanksRspMsg>().back().ChangeTag;
  // The rows have not changed since the tag was given, so it still matches them.
  Ask(annsClient, GetScoreRanksReqMsg{ScoreRankType::ThisWeek, tag});
  const auto again = annsClient.connection->Received<GetScoreRanksRspMsg>().back();
  EXPECT_TRUE(again.Ranks.IsAbsent());
  ASSERT_TRUE(again.MyRank);
  EXPECT_EQ(again.MyRank->UserId, ann.UserId());
  Leave(annsClient);
  Leave(bensClient);
}

// When the week turns the boards are made again, and last week's shows the standings with which the week ended.
TEST_F(KeptBoards, AreMadeAgainWhenTheirWeekTurns) {
  Player &ann = NewPlayer(), &ben = NewPlayer();
  const int32_t bensId = ben.UserId();
  // Above the 90'000 given to others in this suite, so that they cannot crowd him off the board.
  ben.Score.Set(95'000);
  Client annsClient;
  Enter(annsClient, ann);
  // Both weeks come in the same type of answer, so this speaks of whichever was asked for last.
  const auto holdsBen = [&] { return LastShown<GetScoreRanksRspMsg>(annsClient, bensId).Holds; };
  Ask(annsClient, GetScoreRanksReqMsg{ScoreRankType::ThisWeek});
  ASSERT_TRUE(holdsBen());
  // Last week's board is asked for before the turn too, so that an answer for it is already kept
  // and the later making shows that the turn outdated it.
  Ask(annsClient, GetScoreRanksReqMsg{ScoreRankType::LastWeek});
  const bool heldLastWeek = holdsBen();

  // In milliseconds: a day is 86,400,000, so this is 604,800,000. A full week crosses one weekly
  // turn from whatever day it starts.
  time->Pass(7 * TimeSpan::TicksPerDay / TimeSpan::TicksPerMillisecond);
  const int64_t made = KeptAnswers::Instance().Made();
  Ask(annsClient, GetScoreRanksReqMsg{ScoreRankType::LastWeek});
  EXPECT_GT(KeptAnswers::Instance().Made(), made);
  EXPECT_TRUE(holdsBen()) << "held before the turn: " << heldLastWeek;
  Leave(annsClient);
}

// A family search is the same for all who ask alike: made again when a family changes, or the record of an owner whom
// the page shows.
TEST_F(KeptBoards, AFamilySearchIsMadeAgainWhenAFamilyOrAnOwnerThatItShowsChanges) {
  Player &ann = NewPlayer(), &ben = NewPlayer(), &cid = NewPlayer();
  Client annsClient, bensClient;
  Enter(annsClient, ann);
  Enter(bensClient, ben);
  // The players' nicknames begin with this as well, yet the first search finds nothing: it matches
  // families, not their owners.
  const SearchFamiliesReqMsg search{"Kept"};
  const auto made = [] { return KeptAnswers::Instance().Made(); };
  // Reads the last page that ann received, so she must have asked at least once: back() on an
  // empty list is undefined.
  const auto owners = [&] {
    std::vector<std::string> names;
    const auto last = annsClient.connection->Received<SearchFamiliesRspMsg>().back();
    for (const auto& result : last.SearchResults) names.push_back(result->OwnerNickName);
    return names;
  };

  Ask(annsClient, search);
  const int64_t first = made();
  cid.Signature.Set("on no page");
  Ask(annsClient, search);
  Ask(bensClient, search);
  EXPECT_EQ(made(), first);
  EXPECT_THAT(owners(), testing::IsEmpty());

  ben.Coin.Set(1'000);
  Ask(bensClient, CreateFamilyReqMsg{"KeptKin"});
  // A new baseline, so that anything made while the family was being created is left out of the
  // count.
  const int64_t created = made();
  Ask(annsClient, search);
  EXPECT_EQ(made(), created + 1);
  EXPECT_THAT(owners(), testing::ElementsAre(ben.NickName()));

  // The page shows its owner's nickname. Two people ask after the change, but the count rises by
  // one, from created + 1 to created + 2, as they share the page.
  ben.NickName.Set(ben.NickName() + "B");
  Ask(annsClient, search);
  Ask(bensClient, search);
  EXPECT_EQ(made(), created + 2);
  EXPECT_THAT(owners(), testing::ElementsAre(ben.NickName()));
  Leave(annsClient);
  Leave(bensClient);
}

// A page of a player's message board, kept for its reader until that board changes.
TEST_F(KeptBoards, ABoardsPageIsMadeAgainWhenThatBoardChanges) {
  Player &ann = NewPlayer(), &ben = NewPlayer(), &cid = NewPlayer(), &dan = NewPlayer();
  Client annsClient, cidsClient;
  Enter(annsClient, ann);
  Enter(cidsClient, cid);
  const MessageBoardGetMoreOtherReceivedItemsReqMsg bensPage{ben.UserId()};
  const auto notes = [&] {
    std::vector<std::string> contents;
    const auto last = annsClient.connection->Received<MessageBoardGetMoreOtherReceivedItemsRspMsg>().back();
    for (const auto& item : last.Items) contents.push_back(item->Content);
    return contents;
  };
  const auto made = [] { return KeptAnswers::Instance().Made(); };

  Ask(annsClient, bensPage);
  // Kept for comparison, so the test need not assume that a new player's board is empty.
  const std::vector<std::string> before = notes();
  const int64_t first = made();
  // A note for dan changes his board alone, and ben's page has to stay as it was kept.
  Ask(cidsClient, MessageBoardSendReqMsg{dan.UserId(), "to another board"});
  Ask(annsClient, bensPage);
  EXPECT_EQ(made(), first);
  EXPECT_EQ(notes(), before);

  Ask(cidsClient, MessageBoardSendReqMsg{ben.UserId(), "hello"});
  Ask(annsClient, bensPage);
  EXPECT_EQ(made(), first + 1);
  // Stops the test here if the page is empty, since front() would then be undefined. The newest
  // note is expected first.
  ASSERT_FALSE(notes().empty());
  EXPECT_EQ(notes().front(), "hello");
  Leave(annsClient);
  Leave(cidsClient);
}

}  // namespace
}  // namespace server
