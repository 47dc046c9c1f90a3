#include <atomic>
#include <cerrno>
#include <fstream>
#include <thread>

#include "common/util/Files.h"
#include "network/web/RawPeer.h"
#include "network/web/WebFixture.h"
#include "support/common/Folders.h"

namespace network {
namespace {

using testing::StartsWith;

constexpr std::chrono::seconds Patience{20};
constexpr size_t Piece = 4 << 10;

// A file's answer leaves the disk a piece at a time as its reader takes it: what a connection holds of it, what all of
// them hold, and how long a piece may wait for its reader are bounded.
struct ResponseBodiesTest : WebFixture {
  support::TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "bundle";
  std::string contents;

  void SetUp() override {
    server.Options.OpeningTimeout = server.Options.RequestTimeout = std::chrono::hours(1);
    server.Options.SendPiece = Piece;
    server.Options.SlowestReader = 1;  // a piece waits for an hour
    WebFixture::SetUp();
    // 16 MiB and a little, unlike itself in every piece: several times what the system may buffer of a connection.
    contents.resize((size_t{16} << 20) + 1234);
    for (size_t at = 0; at < contents.size(); ++at) contents[at] = static_cast<char>((at * 131 + at / 4099) % 251);
    WriteFileAtomically(file, contents);
    // On the pool, as the test's thread waits for answers; "?from=N" as a resumed download asks.
    server.RegisterAsyncHttpHandler(
        "/bundle",
        [this](HttpContext& context) {
          const int64_t from = ParseInt64(context.RequestQueryParams.Get("from")).value_or(0);
          const int64_t length = std::ssize(contents) - from;
          context.ResponseHeaders.Set("Content-Length", std::to_string(length));
          context.WriteResponseFile(OpenFile::Open(file).value(), from, length);
          Task<> done;
          done.SetResult();
          return done;
        },
        WebServer::NoBody);
  }

  void Restart() {
    server.Stop();
    server.Start({"127.0.0.1:0"});
  }

  // Again with a route, "/small", that is answered at once.
  void RestartWithSmall() {
    Restart();
    server.RegisterAsyncHttpHandler(
        "/small",
        [](HttpContext& context) {
          context.WriteResponseData("small");
          Task<> done;
          done.SetResult();
          return done;
        },
        WebServer::NoBody);
  }

  // A reader that offers a window of 4 KiB and has read the answer's head.
  std::unique_ptr<RawPeer> Asking(const char* from = nullptr) const {
    auto peer = std::make_unique<RawPeer>(Port(), from, 4096);
    peer->Send("GET /bundle HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(peer->ReadHead(), StartsWith("HTTP/1.1 200 "));
    return peer;
  }

  // In place, as the server holds the file open.
  void Overwrite() const {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(contents.size(), 'b');
  }
};

TEST_F(ResponseBodiesTest, AWholeFileArrivesIntactInPiecesAndSoDoesTheRestFromWhereAReaderResumes) {
  EXPECT_EQ(Fetch({.Url = Url("/bundle")}).Body, contents);
  EXPECT_EQ(Fetch({.Url = Url("/bundle?from=100000")}).Body, contents.substr(100'000));
}

// The file that an answer sends is the one that its handler opened, with the length that it had then: a file put in its
// place under its name before the listener reads it changes nothing of the answer.
TEST_F(ResponseBodiesTest, AnAnswerSendsTheFileThatItsHandlerOpened) {
  server.RegisterHttpHandler(
      "/replaced",
      [this](HttpContext& context) {
        OpenFile opened = OpenFile::Open(file).value();
        context.ResponseHeaders.Set("Content-Length", std::to_string(opened.Size()));
        context.WriteResponseFile(std::move(opened), 0, std::ssize(contents));
        WriteFileAtomically(file, "shorter");
      },
      WebServer::NoBody);
  EXPECT_EQ(Fetch({.Url = Url("/replaced")}).Body, contents);
  EXPECT_FALSE(OpenFile::Open(folder.Path()));
}

// Kept bytes are written a piece at a time as each reader takes them, and none copies them: a reader that never reads
// beside one who reads them all.
TEST_F(ResponseBodiesTest, KeptBytesReachEachReaderWhole) {
  const auto kept = std::make_shared<const std::string>(contents);
  server.RegisterHttpHandler("/kept", [kept](HttpContext& context) { context.WriteResponseKept(kept); });
  RawPeer stalled(Port(), "127.0.0.9", 4096);
  stalled.Send("GET /kept HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(Fetch({.Url = Url("/kept")}).Body, contents);
  EXPECT_THAT(stalled.ReadHead(), StartsWith("HTTP/1.1 200 "));
}

// A reader that asks for many answers at once and reads none is given the first alone: the next request is taken up
// only once the answer before it has left the system's buffers, which hold a piece or two of it and not the whole.
// Falling behind the rate, he is reset, so that the system lets go at once of what it held for him.
TEST_F(ResponseBodiesTest, AReaderWhoNeverReadsIsGivenOneAnswerAtATimeAndIsResetOnceBehind) {
  const auto kept = std::make_shared<const std::string>(contents.substr(0, 32 << 10));
  std::atomic<int32_t> asked = 0;
  server.RegisterAsyncHttpHandler(
      "/kept",
      [kept, &asked](HttpContext& context) {
        ++asked;
        context.WriteResponseKept(kept);
        Task<> done;
        done.SetResult();
        return done;
      },
      WebServer::NoBody);
  std::string requests;
  for (int32_t i = 0; i < 16; ++i) requests += "GET /kept HTTP/1.1\r\nHost: x\r\n\r\n";
  {
    RawPeer deaf(Port(), "127.0.0.10", 2048);
    deaf.Send(requests);
    support::RunUntil([&] { return deaf.HasAnswered(); }, "the first answer");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // for the system to take all that it would
    EXPECT_EQ(asked, 1);
  }

  server.Options.SlowestReader = 400 << 10;  // 10 ms for a piece
  Restart();
  RawPeer deaf(Port(), "127.0.0.10", 2048);
  deaf.Send(requests);
  // Without reading: a close would come only behind what the system still had to send.
  pollfd ended{deaf.Descriptor(), POLLRDHUP, 0};
  ASSERT_EQ(poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(Patience).count())), 1);
  int error = 0;
  socklen_t size = sizeof error;
  getsockopt(deaf.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size);
  EXPECT_EQ(error, ECONNRESET);
}

// What the server had read of the file when it changed is what reached the reader unchanged: no more than what the
// system's buffers hold of the connection (on loopback, whose packets are 64 KiB, up to 4 MiB), and a piece.
TEST_F(ResponseBodiesTest, AReaderThatNeverReadsHoldsAPieceOfTheFileAndNotTheWholeOfIt) {
  const auto reader = Asking();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the server writes until the system's buffers are full
  Overwrite();
  const std::string body = reader->Read(contents.size());
  ASSERT_EQ(body.size(), contents.size());
  EXPECT_LT(std::ranges::count_if(body, [](char byte) { return byte != 'b'; }), 6 << 20);
}

// With room for one piece in all, a reader slower than the slowest holds it for a piece's time and is ended; the next
// reader then takes the whole file.
TEST_F(ResponseBodiesTest, AReaderSlowerThanTheSlowestIsEndedAndWhatAllHoldIsBounded) {
  server.Options.SendingBytes = Piece;
  server.Options.SlowestReader = 40 << 10;  // 100 ms for a piece
  Restart();
  const auto stalled = Asking("127.0.0.2");
  EXPECT_EQ(Fetch({.Url = Url("/bundle")}).Body, contents);
  EXPECT_LT(stalled->Read(contents.size()).size(), contents.size());
}

// The slowest reader's rate holds over the whole answer from its first byte: a reader who took the first half quickly
// may pause for many pieces' time and still takes the rest, and one who reads steadily below the rate is ended before
// the end of the file, though each of his pieces alone would have been taken in a piece's time of a slower rule.
TEST_F(ResponseBodiesTest, TheSlowestReadersRateHoldsOverTheWholeAnswer) {
  server.Options.SlowestReader = 2 << 20;  // 2 ms for a piece, 8 s for the file
  Restart();
  struct Case {
    const char* from;
    size_t before;  // read as fast as it comes
    std::chrono::milliseconds pause;
    bool whole;
  };
  for (const auto& [from, before, pause, whole] : {
           Case{"127.0.0.6", contents.size() / 2, std::chrono::milliseconds(400), true},
           Case{"127.0.0.7", 0, std::chrono::milliseconds(0), false},
       }) {
    const auto reader = Asking(from);
    std::string body = reader->Read(before);
    std::this_thread::sleep_for(pause);
    // Below the rate: a piece every 20 ms, a tenth of it, for 3 s; then whatever the system still holds of it.
    for (int32_t piece = 0; !whole && piece < 150; ++piece) {
      body += reader->Read(Piece);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    body += reader->Read(contents.size() - body.size());
    EXPECT_EQ(body == contents, whole) << from;
  }
}

// An address is answered a second's worth at once, then at its rate, each later request waiting for its turn; another
// address is answered meanwhile.
TEST_F(ResponseBodiesTest, AnAddressIsAnsweredAtItsRateAndAnotherMeanwhile) {
  server.Options.AnswersPerAddress = 4;
  RestartWithSmall();
  const auto began = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<RawPeer>> asked;
  for (int32_t i = 0; i < 8; ++i) {
    asked.push_back(std::make_unique<RawPeer>(Port(), "127.0.0.8"));
    asked.back()->Send("GET /small HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  for (int32_t i = 0; i < 4; ++i) EXPECT_THAT(asked[i]->ReadHead(), StartsWith("HTTP/1.1 200 ")) << i;
  EXPECT_EQ(Fetch({.Url = Url("/small")}).Body, "small");
  EXPECT_FALSE(asked[7]->HasAnswered()) << "due a second after the first";
  for (int32_t i = 4; i < 8; ++i) EXPECT_THAT(asked[i]->ReadHead(), StartsWith("HTTP/1.1 200 ")) << i;
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(900));
}

// Past the answers of all in a second, those that wait are answered one of each source group in turn, and within a
// group one of each address: an address that asks once after one that asked many times waits for one turn of that
// one, and a network that asks once waits for one turn of a network of many addresses, not for all of their requests.
TEST_F(ResponseBodiesTest, PastTheAnswersOfAllEachNetworkAndAddressThatWaitsIsAnsweredInTurn) {
  server.Options.AnswersPerAddress = 0;
  server.Options.AnswersInAll = 2;
  RestartWithSmall();
  const auto ask = [&](const char* from) {
    auto peer = std::make_unique<RawPeer>(Port(), from);
    peer->Send("GET /small HTTP/1.1\r\nHost: x\r\n\r\n");
    return peer;
  };
  std::vector<std::unique_ptr<RawPeer>> many;
  many.reserve(5);
  for (int32_t i = 0; i < 2; ++i) many.push_back(ask("127.0.0.11"));
  for (int32_t i = 0; i < 2; ++i) EXPECT_THAT(many[i]->ReadHead(), StartsWith("HTTP/1.1 200 ")) << i;
  for (int32_t i = 2; i < 5; ++i) many.push_back(ask("127.0.0.11"));
  const auto sameNetwork = ask("127.0.0.12");
  const auto otherNetwork = ask("127.1.0.1");
  // A turn every 500 ms: the first network's first address, the second network, the first network's second address,
  // then its first address twice.
  EXPECT_THAT(otherNetwork->ReadHead(), StartsWith("HTTP/1.1 200 "));
  EXPECT_FALSE(sameNetwork->HasAnswered()) << "due after the second network's turn";
  EXPECT_THAT(sameNetwork->ReadHead(), StartsWith("HTTP/1.1 200 "));
  EXPECT_FALSE(many[4]->HasAnswered()) << "due a second after the second address's turn";
  for (int32_t i = 2; i < 5; ++i) EXPECT_THAT(many[i]->ReadHead(), StartsWith("HTTP/1.1 200 ")) << i;
}

// An address's connections that are being answered count in its bound: the oldest of them gives way to an opening one.
TEST_F(ResponseBodiesTest, AnAddressCountsItsConnectionsThatAreBeingAnswered) {
  server.Options.OpeningsPerAddress = 2;
  Restart();
  const auto first = Asking("127.0.0.3");
  const auto second = Asking("127.0.0.3");
  const RawPeer opening(Port(), "127.0.0.3");
  EXPECT_TRUE(first->Ends(Patience)) << "the oldest of its address";
  const RawPeer elsewhere(Port(), "127.0.0.4");
  EXPECT_FALSE(second->Ends(std::chrono::milliseconds(500)));
}

// Past the bound of all, a connection being answered gives way as the gateway's places do: of the network that holds
// the most of them, the newcomer counting in its own, its address that holds the most, the oldest. A reader of another
// network who came first keeps his answer.
TEST_F(ResponseBodiesTest, ConnectionsBeingAnsweredAreBoundedInAllAndGiveWayByShare) {
  server.Options.AnsweringConnections = 3;
  Restart();
  const auto honest = Asking("127.0.0.5");
  const auto first = Asking("127.1.0.2");
  const auto second = Asking("127.1.0.3");
  const auto third = Asking("127.1.0.4");
  EXPECT_TRUE(first->Ends(Patience)) << "the oldest of the largest network";
  const auto fourth = Asking("127.1.0.4");
  EXPECT_TRUE(third->Ends(Patience)) << "of the network's largest address";
  EXPECT_FALSE(second->Ends(std::chrono::milliseconds(1)));
  EXPECT_FALSE(honest->Ends(std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace network
