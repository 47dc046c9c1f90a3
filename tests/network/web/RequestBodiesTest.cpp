#include <sys/resource.h>

#include <atomic>

#include <filesystem>

#include "common/core/ScopeExit.h"
#include "network/web/RawPeer.h"
#include "network/web/WebFixture.h"

namespace network {
namespace {

using testing::StartsWith;

constexpr std::chrono::seconds Patience{20};

// What arrives of a request's body is bounded as an opening connection is, and in time as a whole.
struct RequestBodiesTest : WebFixture {
  void SetUp() override {
    server.Options.OpeningTimeout = server.Options.RequestTimeout = std::chrono::hours(1);
    WebFixture::SetUp();
    AnswerSize("/size");
  }

  // On the pool, as the test's thread waits for answers: the status's reason is the size of the body that came.
  void AnswerSize(const std::string& path, size_t maxBody = WebServer::AnyBody) {
    server.RegisterAsyncHttpHandler(
        path,
        [](HttpContext& context) {
          context.SetResponseStatusCode(200, std::to_string(context.RequestBytes().size()));
          Task<> done;
          done.SetResult();
          return done;
        },
        maxBody);
  }

  void Restart() {
    server.Stop();
    server.Start({"127.0.0.1:0"});
  }

  // A peer whose request's header has been read, as the server tells it to go on, and which has sent part of its body.
  std::unique_ptr<RawPeer> HalfSent(const char* from = nullptr) const {
    auto peer = std::make_unique<RawPeer>(Port(), from);
    peer->Send("POST /size HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 10\r\n\r\n");
    if (peer->ReadHead().starts_with("HTTP/1.1 100 ")) peer->Send("abc");
    return peer;
  }
};

TEST_F(RequestBodiesTest, AHalfSentBodyGivesWayByAddressAndInAll) {
  server.Options.OpeningsPerAddress = 2;
  server.Options.Openings = 3;
  Restart();
  const auto first = HalfSent("127.0.0.1");
  const auto second = HalfSent("127.0.0.1");
  const auto third = HalfSent("127.0.0.2");
  const auto fourth = HalfSent("127.0.0.1");
  EXPECT_TRUE(first->Ends(Patience)) << "the oldest of its address";
  const RawPeer opening(Port(), "127.0.0.3");
  EXPECT_TRUE(second->Ends(Patience)) << "the oldest of all";
  EXPECT_FALSE(third->Ends(std::chrono::milliseconds(1)));

  third->Send("defghij");
  EXPECT_THAT(third->ReadHead(), StartsWith("HTTP/1.1 200 10")) << "a body that ends is served";
}

// As with idle connections (`WebServerTest`), the process's peers hold half of the descriptors, and the oldest of the
// half-sent bodies give way so that the listener keeps within its share.
TEST_F(RequestBodiesTest, AHalfSentBodyGivesWayWhenDescriptorsRunShort) {
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  const ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &before); });
  EXPECT_EQ(Fetch({.Url = Url("/size")}).Status, 200);  // the client's own descriptors are open now
  const auto open = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
  constexpr rlim_t Spare = 100;
  rlimit lowered = before;
  lowered.rlim_cur = open + Spare;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  server.Options.OpeningsPerAddress = server.Options.Openings = 1000;
  Restart();

  std::vector<std::unique_ptr<RawPeer>> bodies;
  for (rlim_t peer = 0; peer < Spare / 2; ++peer) bodies.push_back(HalfSent());
  EXPECT_EQ(Fetch({.Url = Url("/size")}).Status, 200);
  EXPECT_TRUE(bodies.front()->Ends(Patience));
}

// A peer that trickles its body a byte at a time is never silent for long, and still has only the request's time. The
// pause before a later request is not part of it.
TEST_F(RequestBodiesTest, ARequestHasItsTimeForTheWholeOfIt) {
  server.Options.RequestTimeout = std::chrono::milliseconds(300);
  Restart();
  const auto trickledUntilClosed = [](const RawPeer& peer) {
    peer.Send("POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n");
    for (int32_t byte = 0; byte < 400; ++byte) {
      if (peer.Ends(std::chrono::milliseconds(50))) return true;
      peer.Send("x");
    }
    return false;
  };
  EXPECT_TRUE(trickledUntilClosed(RawPeer(Port()))) << "the first request";

  const RawPeer later(Port());
  later.Send("GET /size HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
  EXPECT_THAT(later.ReadHead(), StartsWith("HTTP/1.1 200 0"));
  EXPECT_FALSE(later.Ends(std::chrono::milliseconds(600))) << "waiting for its next request";
  EXPECT_TRUE(trickledUntilClosed(later)) << "a later request";
}

// Each route says how much it takes; a request that declares more is answered before any of its body is sent, and one
// for no route likewise, with 404.
TEST_F(RequestBodiesTest, ARouteRefusesALargerBodyBeforeItIsRead) {
  AnswerSize("/small", 4);
  AnswerSize("/none", WebServer::NoBody);
  struct Case {
    std::string request;
    const char* answer;
  };
  for (const auto& [request, answer] : {
           Case{"POST /small HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd", "200 4"},
           Case{"POST /small HTTP/1.1\r\nContent-Length: 5\r\n\r\n", "413 "},
           Case{"POST /small HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n", "413 "},
           Case{"POST /small HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n", "413 "},
           Case{"POST /size HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413 "},
           Case{"GET /none HTTP/1.1\r\n\r\n", "200 0"},
           Case{"POST /none HTTP/1.1\r\nContent-Length: 1\r\n\r\n", "413 "},
           Case{"POST /nowhere HTTP/1.1\r\nContent-Length: 99\r\n\r\n", "404 "},
       }) {
    const RawPeer peer(Port());
    peer.Send(request);
    EXPECT_THAT(peer.ReadHead(), StartsWith(Format("HTTP/1.1 {0}", answer))) << request;
  }
  AnswerSize("/large", 3 << 20);
  EXPECT_EQ(Fetch({.Url = Url("/large"), .Body = std::string(3 << 20, 'x')}).Status, 200);
  EXPECT_EQ(Fetch({.Url = Url("/large"), .Body = std::string((3 << 20) + 1, 'x')}).Status, 413);
}

// Past what all bodies may hold, the largest share gives way, by network, address and the sender that the gate names:
// a crowd that holds bodies open from another network loses its own, never the slower sender who came before it, and
// each body cut so is told to its route, which gave it leave.
TEST_F(RequestBodiesTest, PastWhatAllBodiesHoldTheLargestShareGivesWayAndEachCutIsTold) {
  std::atomic<int32_t> cut = 0;
  server.RegisterHttpHandler(
      "/upload",
      [](HttpContext& context) { context.SetResponseStatusCode(200, std::to_string(context.RequestBytes().size())); },
      1 << 20,
      [&](HttpContext& context) {
        context.BodySender = context.RequestHeaders.Get("Sender");
        context.OnBodyCut = [&cut] { ++cut; };
        return true;
      });
  server.Options.ArrivingBodiesBytes = 512 << 10;
  server.Options.SlowestSender = 0;  // none falls behind within the test
  Restart();
  constexpr size_t Declared = 200 << 10, Sent = 100 << 10;
  const auto sending = [&](const char* from, const std::string& sender) {
    auto peer = std::make_unique<RawPeer>(Port(), from);
    peer->Send(
        Format("POST /upload HTTP/1.1\r\nHost: x\r\nSender: {0}\r\nExpect: 100-continue\r\n"
               "Content-Length: {1}\r\n\r\n",
               sender, Declared));
    support::RunUntil([&] { return peer->HasAnswered(); }, "leave to send");  // the gate runs on this thread
    EXPECT_THAT(peer->ReadHead(), StartsWith("HTTP/1.1 100 "));
    peer->Send(std::string(Sent, 'x'));
    return peer;
  };
  const auto honest = sending("127.0.0.1", "honest");
  std::vector<std::unique_ptr<RawPeer>> crowd;
  crowd.reserve(12);
  for (int32_t body = 0; body < 12; ++body) crowd.push_back(sending("127.1.0.2", Format("crowd{0}", body % 4)));
  support::RunUntil([&] { return cut > 0; }, "a body cut");
  std::vector<bool> ended(crowd.size());
  const auto countEnded = [&] {
    for (size_t peer = 0; peer < crowd.size(); ++peer)
      ended[peer] = ended[peer] || crowd[peer]->Ends(std::chrono::milliseconds(100));
    return std::ranges::count(ended, true);
  };
  const auto firstEnded = countEnded();  // before the count of cuts, which grows first
  EXPECT_EQ(firstEnded, cut.load()) << "each cut is told once";
  EXPECT_FALSE(honest->Ends(std::chrono::milliseconds(1)));
  honest->Send(std::string(Declared - Sent, 'x'));
  support::RunUntil([&] { return honest->HasAnswered(); }, "the answer");
  EXPECT_THAT(honest->ReadHead(), StartsWith(Format("HTTP/1.1 200 {0}", Declared)));
  const auto lastEnded = countEnded();
  EXPECT_EQ(lastEnded, cut.load()) << "as the rest of his body came, the crowd's gave way";
  EXPECT_LT(cut.load(), std::ssize(crowd));
}

// A route's gate, on the main thread, decides before the body comes: a request that it refuses is answered without
// reading it, and its handler never runs.
TEST_F(RequestBodiesTest, AGateRefusesARequestBeforeItsBodyIsRead) {
  int32_t served = 0;
  server.RegisterHttpHandler(
      "/gated",
      [&](HttpContext& context) {
        ++served;
        context.SetResponseStatusCode(200, std::to_string(context.RequestBytes().size()));
      },
      1 << 20,
      [](HttpContext& context) {
        if (context.RequestHeaders.Get("Token") == "known") return true;
        context.Refuse(401, "Unauthorized");
        return false;
      });
  const RawPeer stranger(Port());
  stranger.Send("POST /gated HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
  support::RunUntil([&] { return stranger.HasAnswered(); }, "the refusal");
  EXPECT_THAT(stranger.ReadHead(), StartsWith("HTTP/1.1 401 "));
  const HttpResponse known = Fetch({.Url = Url("/gated"), .Body = "abc", .Headers = {{"Token", "known"}}});
  EXPECT_EQ(known.Status, 200);
  EXPECT_EQ(served, 1);
}

}  // namespace
}  // namespace network
