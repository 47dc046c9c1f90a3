#include <openssl/ssl.h>
#include <sys/resource.h>

#include <filesystem>

#include "common/async/ThreadPool.h"
#include "common/core/ScopeExit.h"
#include "common/util/Files.h"
#include "network/TlsTrust.h"
#include "network/web/RawPeer.h"
#include "network/web/WebFixture.h"
#include "support/common/Folders.h"

namespace network {
namespace {

using testing::StartsWith;

constexpr std::chrono::seconds Patience{20};

struct WebServerTest : WebFixture {
  void Restart(const std::vector<std::string>& hostPorts = {"127.0.0.1:0"}) {
    server.Stop();
    server.Start(hostPorts);
  }
};

TEST_F(WebServerTest, RoutesByPathPortAndPrefix) {
  Restart({"127.0.0.1:0", "localhost:0"});
  Answer(Format("{0}/Status", Port()), 200, "status");
  Answer("/files/*", 200, "files");
  Answer("/files/art/*", 200, "art");
  Answer("/files/a b", 200, "exact");
  EXPECT_ANY_THROW(Answer("81/status", 200, ""));
  EXPECT_THAT(log.Lines(LogType::Info), testing::Contains("Web Server Handler: [*] /files/*"));

  const std::map<std::string, std::string> bodies{
      {"/STATUS?x=1", "status"}, {"/files/x", "files"}, {"/files/art/x", "art"}, {"/files/a%20b", "exact"}};
  for (const auto& [path, body] : bodies) EXPECT_EQ(Fetch({.Url = Url(path)}).Body, body);
  EXPECT_EQ(Fetch({.Url = Url("/status/more")}).Status, 404);
  EXPECT_EQ(Fetch({.Url = Format("http://127.0.0.1:{0}/status", server.LocalPorts()[1])}).Status, 404);
  server.UnregisterHttpHandler("1/STATUS");
  EXPECT_EQ(Fetch({.Url = Url("/status")}).Status, 404);
}

TEST_F(WebServerTest, FormFieldsReplaceQueryParametersAndTextsFollowTheirEncoding) {
  server.RegisterHttpHandler("/form", [](HttpContext& context) {
    context.ResponseDataEncoding = "iso-8859-1";
    for (const auto& [name, value] : context.RequestQueryParams)
      context.WriteResponseData(Format("{0}:{1} ", name, value));
  });
  const HttpResponse response = Fetch({.Url = Url("/form?id=1&t=a&t=b"),
                                       .Body = "name=x+%C3%A9&id=2",
                                       .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}}});
  EXPECT_EQ(response.Body, "id:2 t:a,b name:x \xE9 ");
}

TEST_F(WebServerTest, EveryFailureOfAHandlerIsLoggedAndAnsweredWith500) {
  server.RegisterHttpHandler("/throws", [](HttpContext& context) {
    context.WriteResponseData("half");
    throw std::runtime_error("broken");
  });
  server.RegisterAsyncHttpHandler("/later", [](HttpContext&) {
    Task<> work;
    MessageLooper::Instance().Post([work] { work.SetFailure(std::make_exception_ptr(std::runtime_error("broken"))); });
    return work;
  });
  Answer("/forged", 200, "x", {{"A", "b\r\nForged: c"}});
  Answer("/long", 200, "xx", {{"Content-Length", "1"}});
  for (const char* path : {"/throws", "/later", "/forged", "/long"}) {
    const HttpResponse response = Fetch({.Url = Url(path)});
    EXPECT_EQ(response.Status, 500) << path;
    EXPECT_EQ(response.Body, "");
  }
  EXPECT_EQ(log.Errors().size(), 4U);
}

TEST_F(WebServerTest, OddRequestsCostOnlyTheirOwnConnection) {
  server.RegisterAsyncHttpHandler("/size", [](HttpContext& context) {
    context.SetResponseStatusCode(200, std::to_string(context.RequestBytes().size()));
    Task<> done;
    done.SetResult();
    return done;
  });
  const std::map<std::string, std::string> answers{
      {"POST /size HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd", "200 4"},
      {"POST /size HTTP/1.1\r\nContent-Length: 10\r\n\r\nabcd", "200 0"},
      {"POST /size HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nabcd", "413 "},
      {"POST /size HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "413 "},
      {"POST /size HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n", "100 "},
      {"GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n", "400 "},
      {"\x01 nonsense\r\n\r\n", "400 "}};
  for (const auto& [request, answer] : answers) {
    const RawPeer peer(Port());
    peer.Send(request);
    peer.StopSending();
    EXPECT_THAT(peer.ReadHead(), StartsWith("HTTP/1.1 " + answer)) << request;
  }
  EXPECT_EQ(Fetch({.Url = Url("/size"), .Body = std::string(server.Options.MaxRequestBodySize + 1, 'x')}).Status, 413);
}

TEST_F(WebServerTest, BelievesForwardedAddressesOnlyFromTrustedProxies) {
  server.RegisterHttpHandler("/who", [](HttpContext& context) { context.WriteResponseData(context.RemoteRealIp); });
  const auto who = [&] {
    return Fetch({.Url = Url("/who"), .Headers = {{"X-Forwarded-For", "1.1.1.1, 2.2.2.2, 10.0.0.1"}}}).Body;
  };
  EXPECT_EQ(who(), "127.0.0.1");
  server.Options.TrustedProxies = {"127.0.0.1", "10.0.0.1"};
  Restart();
  EXPECT_EQ(who(), "2.2.2.2");
}

TEST_F(WebServerTest, AFailedStartChangesNothingAndAStopDropsWaitingRequests) {
  const std::string address = Format("127.0.0.1:{0}", Port());
  WebServer other;
  EXPECT_ANY_THROW(other.Start({address}, {{"status", "/status"}}));
  EXPECT_ANY_THROW(other.Start({"https://127.0.0.1:0"}));
  EXPECT_THAT(other.LocalPorts(), testing::IsEmpty());

  const Task<> arrived = NeverAnswer("/silent");
  const auto waiting = HttpClient::SendAsync({.Url = Url("/silent")});
  Await(arrived);
  server.Stop();
  EXPECT_THROW(Await(waiting), HttpError);

  other.Start({address}, {{"status", "/status"}});
  other.RegisterHttpHandlerByName("status", [](HttpContext& context) { context.WriteResponseData("up"); });
  EXPECT_EQ(Fetch({.Url = "http://" + address + "/status"}).Body, "up");
  other.Stop();
  EXPECT_ANY_THROW(other.Start({address}, {{"status", "/again"}}));
}

// Connections that have sent no request: the oldest of the address, and then of all, gives way to a new one, and none
// waits for long.
TEST_F(WebServerTest, OpeningConnectionsAreBoundedByAddressAndInAll) {
  server.Options.Certificate = TlsCertificate::MakeForLoopback();
  server.Options.OpeningsPerAddress = 2;
  server.Options.Openings = 3;
  server.Options.OpeningTimeout = std::chrono::hours(1);
  Restart({"https://127.0.0.1:0", "127.0.0.1:0"});
  std::vector<std::unique_ptr<RawPeer>> idle;
  const auto knock = [&](const char* from) { return idle.emplace_back(std::make_unique<RawPeer>(Port(), from)).get(); };
  const RawPeer* first = knock("127.0.0.1");
  const RawPeer* second = knock("127.0.0.1");
  const RawPeer* third = knock("127.0.0.2");
  knock("127.0.0.1");
  EXPECT_TRUE(first->Ends(Patience)) << "the oldest of its address";
  knock("127.0.0.3");
  EXPECT_TRUE(second->Ends(Patience)) << "the oldest of all";
  EXPECT_FALSE(third->Ends(std::chrono::milliseconds(1)));
  Answer("/status", 200, "up");
  EXPECT_EQ(Fetch({.Url = Format("http://127.0.0.1:{0}/status", server.LocalPorts()[1])}).Body, "up");
  EXPECT_TRUE(third->Ends(Patience)) << "the honest request's connection took its place";

  server.Options.OpeningTimeout = std::chrono::milliseconds(200);
  Restart({"https://127.0.0.1:0"});
  EXPECT_TRUE(RawPeer(Port()).Ends(Patience)) << "within the opening's time";
}

// Those that wait for their next request, each after one whole exchange, give way oldest first past their bound.
TEST_F(WebServerTest, ConnectionsThatWaitForTheirNextRequestAreBoundedInAll) {
  server.Options.WaitingConnections = 2;
  Restart();
  server.RegisterAsyncHttpHandler("/status", [](HttpContext&) {  // on the pool, as the test's thread waits
    Task<> done;
    done.SetResult();
    return done;
  });
  std::vector<std::unique_ptr<RawPeer>> waiting;
  const auto ask = [](const RawPeer& peer) {
    peer.Send("GET /status HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    return peer.ReadHead();
  };
  for (int32_t peer = 0; peer < 3; ++peer) {
    waiting.push_back(std::make_unique<RawPeer>(Port()));
    EXPECT_THAT(ask(*waiting.back()), StartsWith("HTTP/1.1 200"));
  }
  EXPECT_TRUE(waiting[0]->Ends(Patience)) << "the oldest";
  EXPECT_THAT(ask(*waiting[1]), StartsWith("HTTP/1.1 200"));
}

// The listener leaves a quarter of the descriptors to the rest of the process. Here the process's peers hold half of
// them, and the server closes the oldest idle connections to keep within its share, so that a request still goes
// through.
TEST_F(WebServerTest, ANewConnectionIsServedWhenDescriptorsRunShort) {
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  const ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &before); });
  Answer("/status", 200, "up");
  EXPECT_EQ(Fetch({.Url = Url("/status")}).Body, "up");  // the client's own descriptors are open now
  const auto open = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
  constexpr rlim_t Spare = 100;
  rlimit lowered = before;
  lowered.rlim_cur = open + Spare;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  server.Options.OpeningsPerAddress = server.Options.Openings = 1000;
  server.Options.OpeningTimeout = std::chrono::hours(1);  // so that only the reserve frees them
  Restart();

  // Each costs two descriptors while the server holds its end: without the reserve, the last of them or the request
  // after them would find none. With it, a dozen are left over, for what the process opens besides.
  std::vector<std::unique_ptr<RawPeer>> idle;
  for (rlim_t peer = 0; peer < Spare / 2; ++peer) idle.push_back(std::make_unique<RawPeer>(Port()));
  EXPECT_EQ(Fetch({.Url = Url("/status")}).Body, "up");
  EXPECT_TRUE(idle.front()->Ends(Patience));
}

// With no descriptor left for accepting, the oldest idle connection closes to make one, and accepting goes on.
TEST_F(WebServerTest, OutOfDescriptorsTheOldestIdleConnectionGivesWay) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers open a pipe to learn whether memory may be read, as at each virtual call, and with no descriptor
  // left they report a fault that is not there.
  GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
  server.Options.OpeningTimeout = std::chrono::hours(1);
  Restart();
  server.RegisterAsyncHttpHandler("/status", [](HttpContext&) {  // on the pool, as the test's thread waits
    Task<> done;
    done.SetResult();
    return done;
  });
  const auto open = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = open();
  const RawPeer idle(Port());
  support::RunUntil([&] { return open() >= before + 2; }, "the server's end of the idle connection");

  std::vector<int> filler;
  const ScopeExit release([&] {
    for (const int descriptor : filler) close(descriptor);
  });
  for (int descriptor; (descriptor = dup(STDERR_FILENO)) >= 0;) filler.push_back(descriptor);
  close(filler.back());  // for the asker's own end
  filler.pop_back();
  const RawPeer asker(Port());
  asker.Send("GET /status HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_TRUE(idle.Ends(Patience));
  EXPECT_THAT(asker.ReadHead(), StartsWith("HTTP/1.1 200"));
}

// Slow work from a crowd of addresses holds every thread of the pool and fills its queue. Past it each request is
// answered 503 at once, a request for the main thread is still served, and all that was taken is answered in the end.
TEST_F(WebServerTest, ACrowdPastThePoolsQueueIsRefusedAndOthersAreStillServed) {
  constexpr size_t Taken = ThreadPool::DefaultThreads + ThreadPool::DefaultWaiting;
  constexpr size_t Refused = 40;
  const Task<> release;
  const ScopeExit releaseAnyway([&] { release.SetResult(); });
  server.RegisterAsyncHttpHandler("/slow", [release](HttpContext&) {
    release.Get();           // holds its pool thread
    return Task<>(release);  // a handle of the same task
  });
  Answer("/status", 200, "up");

  std::vector<std::unique_ptr<RawPeer>> crowd;
  for (size_t i = 0; i < Taken + Refused; ++i) {
    crowd.push_back(
        std::make_unique<RawPeer>(Port(), Format("127.{0}.{1}.{2}", 1 + i / 64, i % 64, 1 + i % 7).c_str()));
    crowd.back()->Send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  const auto answered = [&] { return std::ranges::count_if(crowd, &RawPeer::HasAnswered); };
  support::RunUntil([&] { return answered() >= static_cast<ptrdiff_t>(Refused); }, "the refusals");
  EXPECT_EQ(Fetch({.Url = Url("/status")}).Body, "up");
  EXPECT_EQ(answered(), static_cast<ptrdiff_t>(Refused));

  release.SetResult();
  std::map<std::string, size_t> heads;
  for (const auto& peer : crowd) ++heads[peer->ReadHead().substr(0, 12)];
  EXPECT_THAT(heads,
              testing::ElementsAre(testing::Pair("HTTP/1.1 200", Taken), testing::Pair("HTTP/1.1 503", Refused)));
}

// Work that waits for the pool when it stops never runs: its request is answered 503 as the pool drops it, and does
// not wait for an answer that would never come.
TEST_F(WebServerTest, ARequestThatAStoppingPoolDropsIsAnswered503) {
  const Task<> release;
  const ScopeExit releaseAnyway([&] { release.SetResult(); });
  std::atomic<size_t> running = 0;
  server.RegisterAsyncHttpHandler("/slow", [&running, release](HttpContext&) {
    ++running;
    release.Get();  // holds its pool thread
    return Task<>(release);
  });
  std::vector<std::unique_ptr<RawPeer>> busy;
  for (size_t i = 0; i < ThreadPool::DefaultThreads; ++i) {
    busy.push_back(std::make_unique<RawPeer>(Port()));
    busy.back()->Send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  support::RunUntil([&] { return running == ThreadPool::DefaultThreads; }, "every thread held");
  const RawPeer waiting(Port());
  waiting.Send("GET /slow HTTP/1.1\r\nHost: x\r\n\r\n");
  support::RunUntil([] { return ThreadPool::Instance().Waiting() == 1; }, "the request waiting for a thread");

  std::thread stopping([] { ThreadPool::Instance().Stop(); });  // returns once the held threads are let go
  const ScopeExit joined([&] {
    release.SetResult();
    stopping.join();
  });
  EXPECT_THAT(waiting.ReadHead(), StartsWith("HTTP/1.1 503"));
  release.SetResult();
  for (const auto& peer : busy) EXPECT_THAT(peer->ReadHead(), StartsWith("HTTP/1.1 200"));
}

TEST_F(WebServerTest, TlsIsTrustedOnlyThroughTheCaFileAndForItsOwnNames) {
  const support::TemporaryFolder folder;
  const ScopeExit forget([] { TlsTrust::SetCaFile({}); });
  const auto trust = [&](const std::string& name, const TlsCertificate& certificate) {
    WriteFileAtomically(folder.Path() / name, certificate.CertificatePem);
    TlsTrust::SetCaFile(folder.Path() / name);
  };
  server.Options.Certificate = TlsCertificate::MakeForLoopback();
  Restart({"https://127.0.0.1:0", "https://127.0.0.2:0"});
  server.RegisterHttpHandler("/range", [](HttpContext& context) {
    context.SetResponseStatusCode(206, "Partial Content");
    context.ResponseHeaders.Set("Content-Range", context.RequestHeaders.Get("Range"));
    context.WriteResponseBytes(context.RequestBytes());
  });
  const auto fetch = [&](const std::string& host, size_t listener = 0) {
    return Fetch({.Url = Format("https://{0}:{1}/range", host, server.LocalPorts()[listener]),
                  .Body = std::string(1 << 20, '\xFE'),
                  .Headers = {{"Range", "bytes=5-"}}});
  };

  EXPECT_THROW(fetch("127.0.0.1"), HttpError);
  trust("stranger.pem", TlsCertificate::MakeForLoopback());
  EXPECT_THROW(fetch("127.0.0.1"), HttpError);
  trust("own.pem", server.Options.Certificate);
  for (const char* host : {"127.0.0.1", "localhost"}) {
    const HttpResponse response = fetch(host);
    EXPECT_EQ(response.Status, 206);
    EXPECT_EQ(response.Headers.Get("content-range"), "bytes=5-");
    EXPECT_TRUE(response.Body == std::string(1 << 20, '\xFE'));
  }
  EXPECT_THROW(fetch("127.0.0.2", 1), HttpError);
}

// A peer that prefers a slow curve, as this machine's settings may make it, is brought to a fast one for the key
// exchange, which is most of the server's cost of a handshake.
TEST_F(WebServerTest, TlsAgreesKeysOnAFastCurveWhateverThePeerPrefers) {
  server.Options.Certificate = TlsCertificate::MakeForLoopback();
  Restart({"https://127.0.0.1:0"});
  struct Offer {
    int Version;
    const char* Groups;
    int Agreed;
  };
  for (const auto& [version, groups, agreed] :
       {Offer{TLS1_3_VERSION, "P-384:P-256", NID_X9_62_prime256v1}, Offer{TLS1_3_VERSION, "P-521:X25519", NID_X25519},
        Offer{TLS1_2_VERSION, "P-384:P-521:P-256", NID_X9_62_prime256v1}}) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    ASSERT_EQ(SSL_CTX_set1_groups_list(context.get(), groups), 1);
    SSL_CTX_set_max_proto_version(context.get(), version);
    const RawPeer peer(Port());
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), &SSL_free);
    SSL_set_fd(tls.get(), peer.Descriptor());
    ASSERT_EQ(SSL_connect(tls.get()), 1) << groups;
    EXPECT_EQ(SSL_version(tls.get()), version) << groups;
    EXPECT_EQ(SSL_get_negotiated_group(tls.get()), agreed) << groups;
  }
}

}  // namespace
}  // namespace network
