#include <gmock/gmock.h>
#include <sys/resource.h>

#include <deque>
#include <set>
#include <thread>

#include "common/bytes/FastBinary.h"
#include "common/collections/GiveWay.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/web/RawPeer.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "server/core/DescriptorSum.h"
#include "server/core/GatewayAdmissions.h"
#include "server/core/GatewayTuning.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using support::ProtocolClient;
using support::ServerProcess;

int32_t TcpPort(const ServerProcess& server) { return GatewayUrl::Parse(server.Url("tcp")).Port; }

size_t Count(const std::string& log, std::string_view text) {
  size_t count = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

// A stranger's connection costs a file, so it must prove itself soon: enter the game, and finish what frame it begins.
// The player has the time to enter that a slow machine takes to make his account and check his password twice.
TEST(Gateway, SilentAndHalfFramedConnectionsAreDroppedAndAPlayerIsNot) {
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{
      {"Server/GatewayTuning.json", R"({"EnterTimeout": 6000, "FrameTimeout": 1000})"}});
  const network::RawPeer silent(TcpPort(server)), halfFramed(TcpPort(server));
  halfFramed.Send(std::string("\x64\0\0\0abc", 7));  // 3 of 100 bytes
  ProtocolClient player(server);
  player.EnterAs("Ann");

  EXPECT_TRUE(silent.Ends(15s));
  EXPECT_TRUE(halfFramed.Ends(15s));
  EXPECT_EQ(player.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);
  EXPECT_EQ(Count(server.Log(), "Warning - Dropped"), 2U) << server.Log();
}

// Before it enters the game, a connection that keeps talking (a client pings while its player signs in) outlives the
// silence that drops a stranger.
TEST(Gateway, ATalkingConnectionOutlivesTheSilenceThatDropsAStranger) {
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{
      {"Server/GatewayTuning.json", R"({"EnterTimeout": 60000, "QuietTimeout": 1000})"}});
  const network::RawPeer silent(TcpPort(server));
  ProtocolClient talking(server);
  for (int32_t ping = 0; ping < 8; ++ping) {  // 2.4 s in all, past the silence allowed
    EXPECT_EQ(talking.Ask<PingRspMsg>(PingReqMsg{ping}).Timestamp, ping);
    std::this_thread::sleep_for(300ms);
  }
  EXPECT_TRUE(silent.Ends(1s));
  talking.AwaitDisconnection();  // once it falls silent too
  EXPECT_EQ(Count(server.Log(), "said nothing for 1000 ms before entering the game"), 2U) << server.Log();
}

// However many bad packages a peer sends, it costs one warning, and its connection.
TEST(Gateway, APeersBadBytesGiveOneWarningAndNoError) {
  const support::ShippedTables tables;
  ServerProcess server;
  NetMessageManager::Instance().Start();  // the catalogue that frames a message
  const auto frame = [](const RecordTable& type, ByteSpan body) {
    std::string framed;
    NetPackage::ToBytes(type, body, 0, true, [&](ByteSpan package) {
      framed = std::string(AsText(network::TcpNetProtocol::Frame(package).Span()));
      return true;
    });
    return framed;
  };
  const std::string garbage = std::string("\x20\0\0\0", 4) + std::string(32, '\x5A');
  const std::string malformed = frame(TableOf<PingReqMsg>(), AsBytes(std::string_view("\xC1")));
  for (const std::string& bad : {garbage, malformed}) {
    const network::RawPeer peer(TcpPort(server));
    std::string flood;  // fewer than a stranger may have waiting for the main thread
    for (int i = 0; i < 100; ++i) flood += bad;
    peer.Send(flood);
    EXPECT_TRUE(peer.Ends(10s));
  }
  const std::string log = server.Log();
  EXPECT_EQ(Count(log, "Warning - Dropped"), 2U) << log;
  EXPECT_EQ(Count(log, "sent what is no package"), 1U) << log;
  EXPECT_EQ(Count(log, "PingReqMsg is malformed"), 1U) << log;
}

// Loopback is one address, shared by every player of the machine and by whatever else runs on it: at the cap, the
// address's connection that has not entered and has made no step toward the game for the longest gives way to a
// newcomer, and the player in the game keeps his place.
TEST(Gateway, AnAddressAtItsCapLetsItsOldestStepGiveWay) {
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{
      {"Server/GatewayTuning.json", R"({"UnenteredPerAddress": 0, "NewcomerGrace": 0})"}});
  const int32_t cap = GatewayTuning::Get().ConnectionsPerAddress;
  std::deque<network::RawPeer> held;
  for (int32_t i = 1; i < cap; ++i) held.emplace_back(TcpPort(server));
  ProtocolClient player(server);
  player.EnterAs("Ann");
  for (size_t i = 0; i < 3; ++i) {
    held.emplace_back(TcpPort(server));
    EXPECT_TRUE(held[i].Ends(10s)) << i;
  }
  for (size_t i = 3; i < held.size(); ++i) EXPECT_FALSE(held[i].Ends(1ms)) << i;
  EXPECT_EQ(Count(server.Log(), "Letting connections from 127.0.0.1"), 1U) << server.Log();
  EXPECT_EQ(player.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);
}

// Started with the usual soft limit of 1,024 files, the server must still serve a player beside 1,100 strangers. The
// cap is raised for them, as they all come from loopback.
TEST(Gateway, ElevenHundredStrangersDoNotLockAPlayerOut) {
  constexpr rlim_t Strangers = 1100, UsualLimit = 1024;
  const support::ShippedTables tables;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const auto sum = static_cast<rlim_t>(DescriptorSum::Of(GatewayTuning::Get(), {}, {}).Total());
  if (files.rlim_max < std::max(Strangers + 200, sum)) GTEST_SKIP() << "This test needs to open more files than it may";
  const rlimit own = files;
  files.rlim_cur = UsualLimit;
  setrlimit(RLIMIT_NOFILE, &files);  // which the server inherits
  std::optional<ServerProcess> server;
  try {
    server.emplace(std::map<std::string, std::string>{
        {"Server/GatewayTuning.json", R"({"ConnectionsPerAddress": 0, "UnenteredPerAddress": 0, "AllUnentered": 0})"}});
  } catch (...) {
    setrlimit(RLIMIT_NOFILE, &own);
    throw;
  }
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  std::deque<network::RawPeer> strangers;
  for (rlim_t i = 0; i < Strangers; ++i) strangers.emplace_back(TcpPort(*server));
  strangers.back().Send(std::string("\x64\0\0\0", 4));
  ProtocolClient player(*server);
  EXPECT_EQ(player.EnterAs("Ann")->NickName(), "Ann");
  EXPECT_FALSE(strangers.front().Ends(10ms));
  strangers.clear();
  setrlimit(RLIMIT_NOFILE, &own);
}

// Under a hard limit of 1,024 files, strangers from many addresses that never enter hold a few connections each, their
// youngest giving way to their newcomers, so that a player still signs in; and however many addresses they use, the
// server keeps files for its own.
TEST(Gateway, StrangersFromManyAddressesLeaveFilesForPlayersAndTheServer) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 4000) GTEST_SKIP() << "This test needs to open more files than it may";
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{{"Server/GatewayTuning.json", R"({"NewcomerGrace": 0})"}});
  const rlimit lowered{1024, 1024};
  ASSERT_EQ(prlimit(server.ProcessId(), RLIMIT_NOFILE, &lowered, nullptr), 0);
  const int32_t port = TcpPort(server);
  std::deque<network::RawPeer> strangers;
  const auto flood = [&](int32_t firstAddress, int32_t addresses) {
    for (int32_t address = firstAddress; address < firstAddress + addresses; ++address) {
      for (int32_t i = 0; i < 32; ++i) strangers.emplace_back(port, Format("127.0.0.{0}", address).c_str());
    }
  };
  flood(2, 35);
  ProtocolClient player(server);
  EXPECT_EQ(player.EnterAs("Ann")->NickName(), "Ann");

  flood(37, 40);  // 16 more of each would take more files than the server has: the youngest give way
  EXPECT_EQ(player.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);
  ProtocolClient newcomer(server);
  EXPECT_EQ(newcomer.EnterAs("Bea")->NickName(), "Bea");
  // The server may take in the last of them after the ping, and close them only then.
  const size_t budget = 1024U - GatewayTuning::Get().FileReserve - 2;
  std::vector<const network::RawPeer*> held;
  held.reserve(strangers.size());
  for (const network::RawPeer& peer : strangers) held.push_back(&peer);
  // For as long as the server goes on closing them, however slowly a busy machine lets it: only 20 s without one
  // closed gives up.
  for (auto deadline = std::chrono::steady_clock::now() + 20s;
       held.size() > budget && std::chrono::steady_clock::now() < deadline;) {
    if (std::erase_if(held, [](const network::RawPeer* peer) { return peer->Ends(2ms); }) > 0)
      deadline = std::chrono::steady_clock::now() + 20s;
  }
  EXPECT_EQ(held.size(), budget);
  strangers.clear();
  const std::string log = server.Log();
  EXPECT_EQ(Count(log,
                  "Letting connections from 127.0.0.2 that have not entered the game give way to its "
                  "newcomers, 16 of them being open"),
            1U)
      << log;
  EXPECT_EQ(Count(log, "Letting connections that have not entered the game give way, 895 of them"), 1U) << log;
}

// A KCP session shares its server's socket, so it takes none of the files: more sessions than the server has files for
// are held, and a newcomer over TCP enters without one of them giving way.
TEST(Gateway, KcpSessionsTakeNoneOfTheFiles) {
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{
      {"Server/GatewayTuning.json", R"({"ConnectionsPerAddress": 0, "UnenteredPerAddress": 0})"}});
  const rlimit lowered{160, 160};  // files for 32 connections beside the reserve
  ASSERT_EQ(prlimit(server.ProcessId(), RLIMIT_NOFILE, &lowered, nullptr), 0);
  std::deque<ProtocolClient> sessions;
  for (int32_t i = 0; i < 40; ++i)
    EXPECT_EQ(sessions.emplace_back(server, "kcp").Ask<PingRspMsg>(PingReqMsg{i}).Timestamp, i);
  ProtocolClient newcomer(server);
  EXPECT_EQ(newcomer.EnterAs("Ann")->NickName(), "Ann");
  for (ProtocolClient& session : sessions) EXPECT_EQ(session.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);
  EXPECT_EQ(Count(server.Log(), "give way"), 0U) << server.Log();
}

// A request over a bare connection, answered before it returns.
template <class Response, class Request>
Response Ask(const network::RawPeer& peer, const Request& request) {
  NetMessageManager::Instance().Start();  // the catalogue that frames a message
  const PooledBytes body = NetMessageSerializer::Serialize(request);
  NetPackage::ToBytes(TableOf<Request>(), body.Span(), 0, true, [&](ByteSpan package) {
    peer.Send(AsText(network::TcpNetProtocol::Frame(package).Span()));
    return true;
  });
  const std::string length = peer.Read(4);
  if (length.size() != 4) throw std::runtime_error("no answer");
  const std::string answer = peer.Read(FastBinaryConverter::To<uint32_t>(AsBytes(length)));
  std::string failure;
  const std::optional<NetPackage> package = NetPackage::FromBytes(AsBytes(answer), true, &failure);
  if (!package) throw std::runtime_error(failure);
  return package->GetMessage<Response>();
}

void Ping(const network::RawPeer& peer) { Ask<PingRspMsg>(peer, PingReqMsg{3}); }

// Strangers from any number of addresses hold at most `AllUnentered` connections that have not entered the game, over
// every door, and one gives way to each newcomer: of the source group that holds the most, its address that holds the
// most, the one that has made no step for the longest, so that a crowd of the players' own group makes room from its
// own addresses. Those in the game are not counted, and the address of players in the game keeps its place.
TEST(Gateway, ACrowdThatHasNotEnteredGivesWayToNewcomersAtEveryDoor) {
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{{"Server/GatewayTuning.json", R"({"AllUnentered": 234})"}});
  ProtocolClient player(server);
  player.EnterAs("Ann");
  ProtocolClient webSocket(server, "wss");
  EXPECT_EQ(webSocket.Ask<PingRspMsg>(PingReqMsg{1}).Timestamp, 1);
  std::deque<network::RawPeer> crowd;
  std::set<size_t> gone;
  const auto join = [&](int32_t address, int32_t count) {
    for (int32_t i = 0; i < count; ++i) crowd.emplace_back(TcpPort(server), Format("127.0.0.{0}", address).c_str());
  };
  const auto goes = [&](std::initializer_list<size_t> leaving) {
    for (const size_t i : leaving) EXPECT_TRUE(crowd[i].Ends(10s)) << i;
    gone.insert(leaving);
    for (size_t i = 0; i < crowd.size(); ++i) {
      if (!gone.contains(i)) {
        EXPECT_FALSE(crowd[i].Ends(1ms)) << i;
      }
    }
  };
  for (int32_t address = 2; address < 17; ++address) join(address, 16);
  // The crowd's addresses hold 16 each, the last the fewest: the oldest of each of the others in turn.
  goes({0, 16, 32, 48, 64, 80, 96});

  std::vector<std::pair<std::string, std::unique_ptr<ProtocolClient>>> newcomers;
  for (const std::string scheme : {"tcp", "kcp", "wss"}) {
    auto& [name, newcomer] =
        newcomers.emplace_back("Newcomer-" + scheme, std::make_unique<ProtocolClient>(server, scheme));
    EXPECT_EQ(newcomer->Ask<PingRspMsg>(PingReqMsg{2}).Timestamp, 2);
  }
  goes({112, 128, 144});
  for (const auto& [name, newcomer] : newcomers) EXPECT_EQ(newcomer->EnterAs(name)->NickName(), name);
  // They no longer count once in the game: a crowd that has three more places takes them, and then one more gives way.
  join(17, 4);
  goes({160});
  EXPECT_EQ(webSocket.Ask<PingRspMsg>(PingReqMsg{3}).Timestamp, 3) << "the players' address keeps its place";
  EXPECT_EQ(player.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);
  EXPECT_EQ(Count(server.Log(), "Letting connections that have not entered the game give way, 234 of them"), 1U)
      << server.Log();
}

// A crowd from one network that pings as it comes gives way among itself: a player from another network, older than
// all of it and heard as well, keeps his connection and signs in.
TEST(Gateway, ACrowdGivesWayAmongItselfAndNotAPlayerOfAnotherNetwork) {
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{{"Server/GatewayTuning.json", R"({"AllUnentered": 234})"}});
  ProtocolClient player(server);
  EXPECT_EQ(player.Ask<PingRspMsg>(PingReqMsg{1}).Timestamp, 1);
  std::deque<network::RawPeer> crowd;
  for (int32_t i = 0; i < 254; ++i) {
    crowd.emplace_back(TcpPort(server), Format("127.4.{0}.1", i).c_str());
    Ping(crowd.back());
  }
  EXPECT_EQ(player.EnterAs("Ann")->NickName(), "Ann");
  // A ping is no step: each of the crowd beyond the bound put out its oldest.
  for (size_t i = 0; i < 21; ++i) EXPECT_TRUE(crowd[i].Ends(10s)) << i;
  for (size_t i = 21; i < crowd.size(); ++i) EXPECT_FALSE(crowd[i].Ends(1ms)) << i;
}

// When the files run out, the players in the game hold places too: beyond their oldest 256, the youngest of the
// largest group gives way to a newcomer, told why before his connection ends, and finds his record as he left it when
// he comes back.
TEST(Gateway, APlayerInTheGameGivesWayForFilesToldWhyAndKeepsHisRecord) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 1024) GTEST_SKIP() << "This test needs to open more files than it may";
  const support::ShippedTables tables;
  ServerProcess server(std::map<std::string, std::string>{
      {"Server/AccountTuning.json", R"({"HashesPerConnection": 1000, "HashesPerAddress": 1000})"},
      {"Server/GatewayTuning.json", R"({"ConnectionsPerAddress": 0, "UnenteredPerAddress": 0})"}});
  constexpr int32_t Crowd = 258;  // beside the first and the last, two beyond the oldest 256
  const rlim_t held = GatewayTuning::Get().FileReserve + Crowd + 2;
  const rlimit lowered{held, held};
  ASSERT_EQ(prlimit(server.ProcessId(), RLIMIT_NOFILE, &lowered, nullptr), 0);
  ProtocolClient first(server);
  first.EnterAs("Ann");
  std::deque<ProtocolClient> crowd;
  for (int32_t i = 0; i < Crowd; ++i) crowd.emplace_back(server);
  std::vector<std::jthread> entering;
  entering.reserve(4);
  for (int32_t part = 0; part < 4; ++part) {
    entering.emplace_back([&, part] {
      for (int32_t i = part; i < Crowd; i += 4) crowd[static_cast<size_t>(i)].EnterAs(Format("Crowd{0}", i));
    });
  }
  entering.clear();
  auto youngest = std::make_unique<ProtocolClient>(server);
  youngest->EnterAs("Bea");
  youngest->Ask<ModifySettingsRspMsg>(ModifySettingsReqMsg{"as she left it"});

  ProtocolClient newcomer(server);
  EXPECT_EQ(newcomer.EnterAs("Cid")->NickName(), "Cid");
  EXPECT_EQ(youngest->Await<LeaveGameRspMsg>().ErrorCode, EC::SystemBusy);
  youngest->AwaitDisconnection();
  youngest.reset();
  EXPECT_EQ(first.Ask<PingRspMsg>(PingReqMsg{7}).Timestamp, 7);
  // Coming back, she makes the youngest give way in turn.
  ProtocolClient back(server);
  EXPECT_EQ(back.EnterAs("Bea")->Settings(), "as she left it");
  EXPECT_EQ(newcomer.Await<LeaveGameRspMsg>().ErrorCode, EC::SystemBusy);
  const std::string log = server.Log();
  EXPECT_EQ(Count(log, "Letting players in the game give way to newcomers"), 1U) << log;
  EXPECT_EQ(Count(log, "it gave way to a newcomer, the server's files being spent"), 2U) << log;
}

// A table whose bound of all that have not entered leaves no place beyond what the signs keep is refused at start, as a
// crowd that made every sign there would hold every place; no bound at all, or one above them, starts.
TEST(Gateway, ATableWhoseBoundTheSignsWouldFillIsRefusedAtStart) {
  const support::ShippedTables tables;
  const common::Kept keeps = Admissions::KeptBy(GatewayTuning::Get());
  const size_t kept = common::GiveWayNumbers::UnenteredKept(keeps[common::Keeps::PlayersAddress]);
  struct Case {
    std::string table;
    bool starts;
    std::string says;
  };
  const Case cases[] = {
      {R"({"AllUnentered": 0})", true, ""},
      {Format(R"({{"AllUnentered": {0}}})", kept + 1), true, ""},
      {Format(R"({{"AllUnentered": {0}}})", kept), false,
       Format("AllUnentered is {0}, which leaves no place beyond the {0} that the signs", kept)},
      {R"({"AllUnentered": 8})", false, Format("AllUnentered is 8, which leaves no place beyond the {0}", kept)},
  };
  for (const Case& c : cases) {
    const auto start = [&c] {
      ServerProcess server(std::map<std::string, std::string>{{"Server/GatewayTuning.json", c.table}});
    };
    if (c.starts) {
      EXPECT_NO_THROW(start()) << c.table;
    } else {
      EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.says))) << c.table;
    }
  }
}

// Every door at its bounds must fit in the files that the server may open, the gateway's kept places and a newcomer
// beside the reserve and both web doors, which count theirs by rules of their own: a start whose sum exceeds the hard
// limit is refused with one line that names each part, and one that fits it exactly starts. From the usual soft limit
// of 1,024 the server raises its own to the hard one and starts.
TEST(Gateway, TheDescriptorsOfEveryDoorAreSummedAtStart) {
  const support::ShippedTables tables;
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const DescriptorSum shipped = DescriptorSum::Of(GatewayTuning::Get(), {}, {});
  const int64_t most = static_cast<int64_t>(files.rlim_max);
  if (files.rlim_max == RLIM_INFINITY || most < shipped.Total() + 1)
    GTEST_SKIP() << "This test needs a finite hard limit of open files above " << shipped.Total();

  const int64_t besideReserve = shipped.Total() - shipped.Own;
  struct Case {
    int64_t reserve;
    bool starts;
  };
  for (const Case c : {Case{most - besideReserve, true}, Case{most - besideReserve + 1, false}}) {
    const std::string table = Format(R"({{"FileReserve": {0}}})", c.reserve);
    const auto start = [&table] {
      ServerProcess server(std::map<std::string, std::string>{{"Server/GatewayTuning.json", table}});
    };
    if (c.starts) {
      EXPECT_NO_THROW(start()) << table;
      continue;
    }
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(Format(
                           "The server may open {0} files, fewer than the {1} that its doors at their bounds hold "
                           "together: {2} of the gateway (what its signs keep and a newcomer), {3} kept for its own "
                           "(FileReserve of Server/GatewayTuning.json), {4} of the secure WebSocket door before the "
                           "gateway counts them, {5} of the HTTPS door with the files that its answers read; raise the "
                           "limit of open files to {1}",
                           most, most + 1, shipped.Gateway, c.reserve, shipped.SecureWebSocket, shipped.Https))))
        << table;
  }

  const rlimit own = files;
  rlimit usual = files;
  usual.rlim_cur = std::min<rlim_t>(1024, files.rlim_max);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);  // which the server inherits
  std::optional<ServerProcess> server;
  try {
    server.emplace();
  } catch (...) {
    setrlimit(RLIMIT_NOFILE, &own);
    throw;
  }
  setrlimit(RLIMIT_NOFILE, &own);
  rlimit raised{};
  ASSERT_EQ(prlimit(server->ProcessId(), RLIMIT_NOFILE, nullptr, &raised), 0);
  EXPECT_EQ(raised.rlim_cur, files.rlim_max);
}

// A registration whose hash the password queue served is a step toward the game: its connection, older than a crowd
// that then fills the places, keeps its place behind all of the crowd that made none, while one as old that only
// pinged gives way first. One that the queue dropped unserved is no step: it goes as the one that pinged; and so is a
// sign-in whose password the queue checked and found wrong, which once counted as a step and kept a guesser's place.
TEST(Gateway, ARegistrationServedIsAStepAndOneDroppedOrAPingIsNone) {
  const support::ShippedTables tables;
  for (const bool served : {true, false}) {
    std::map<std::string, std::string> overrides{{"Server/GatewayTuning.json", R"({"AllUnentered": 234})"}};
    if (!served)
      overrides["Server/AccountTuning.json"] = R"({"LongestPasswordWait": -1, "LongestPasswordTurnWait": -1})";
    ServerProcess server(overrides);
    const network::RawPeer pinging(TcpPort(server), "127.4.251.1"), registering(TcpPort(server), "127.4.250.1"),
        guessing(TcpPort(server), "127.4.252.1");
    std::deque<network::RawPeer> crowd;
    const auto join = [&](int32_t count) {
      for (int32_t i = 0; i < count; ++i)
        crowd.emplace_back(TcpPort(server), Format("127.4.{0}.1", crowd.size()).c_str());
    };
    join(231);
    Ping(pinging);
    EXPECT_EQ(Ask<RegistRspMsg>(registering, RegistReqMsg{.Account = "Stepper", .Password = "secret1", .Device = "d1"})
                  .ErrorCode,
              served ? EC::Success : EC::SystemBusy);
    join(1);
    EXPECT_TRUE(pinging.Ends(10s)) << "a ping is no step";
    if (!served) {
      join(1);
      EXPECT_TRUE(registering.Ends(10s)) << "a registration dropped unserved is no step";
      for (const network::RawPeer& member : crowd) EXPECT_FALSE(member.Ends(1ms));
      continue;
    }
    EXPECT_EQ(Ask<LoginRspMsg>(guessing, LoginReqMsg{.Account = "Stepper", .Password = "wrong-1"}).ErrorCode,
              EC::AccountOrPasswordError);
    join(1);
    EXPECT_TRUE(guessing.Ends(10s)) << "a wrong password is no step";
    join(5);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(crowd[i].Ends(10s)) << i;
    EXPECT_FALSE(registering.Ends(1ms));
    for (size_t i = 5; i < crowd.size(); ++i) EXPECT_FALSE(crowd[i].Ends(1ms)) << i;
  }
}

}  // namespace
}  // namespace server
