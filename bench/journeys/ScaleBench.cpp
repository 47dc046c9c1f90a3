// How the local server's cost grows with its players. N players sign in through the protocol, from as many loopback
// addresses as the gateway's share for each address asks, and each then asks once a second, while fights with robots
// are played beside them. For each N: the server's share of a core, its memory for each player, and the latency of the
// players' answers, at the median and the 99th percentile.

#include <utility>  // before Asio, whose coroutine header needs it

#include <boost/asio.hpp>
#include <ctime>
#include <deque>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

#include "Measures.h"
#include "common/core/Format.h"
#include "common/random/Random.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace bench {
namespace {

using namespace common;
using namespace serialisation;
using namespace std::chrono;
namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

constexpr auto Measured = seconds(10);
constexpr int32_t Fighters = 4;            // players who fight robots, one fight after another, the whole time
// Begin divides a player's index by this to choose his loopback address, so 5000 players come from
// 313 addresses.
constexpr int32_t PlayersPerAddress = 16;  // within the gateway's connections and the hashes for each address
constexpr size_t SigningInAtOnce = 24;     // within the password checks that may wait
// The limit that Scale hands to Report for the 99th percentile; the other figures are plain
// counters.
constexpr double MostP99Ms = 20;

// What the kernel says of another process.
struct ProcessFigures {
  double ProcessorSeconds = 0, ResidentMiB = 0;
};

// Processor time is a total since the process began, so a caller takes the difference of two
// readings, while resident memory is the figure of the moment.
ProcessFigures FiguresOf(pid_t process) {
  ProcessFigures figures;
  std::ifstream stat(Format("/proc/{0}/stat", process));
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The last closing bracket ends the name, and two characters on stands the state letter, which
  // is field 3 in proc's own numbering. So values[n] is field n + 3.
  std::istringstream fields(text.substr(text.rfind(')') + 2));  // the name may hold spaces
  std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
  if (values.size() > 13) {
    // Fields 14 and 15, the time in user and in kernel mode, both in clock ticks: at 100 ticks a
    // second, 250 and 50 make 3 seconds.
    figures.ProcessorSeconds =
        (std::stod(values[11]) + std::stod(values[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  std::ifstream status(Format("/proc/{0}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this figure in kB, and stod skips the blanks before the number and stops at
    // the unit: 204800 kB becomes 200 MiB.
    if (line.starts_with("VmRSS:")) figures.ResidentMiB = std::stod(line.substr(6)) / 1024;
  }
  return figures;
}

// Many players on one thread of their own, each on a connection of its own, asking as a player's client does.
class Crowd {
 public:
  // Builds the players without connecting them. Each is held by pointer, so that its address stays
  // fixed for the handlers that refer to it.
  Crowd(const support::ServerProcess& server, int32_t count) : m_port(PortOf(server.Url("tcp"))) {
    for (int32_t index = 0; index < count; ++index) m_players.push_back(std::make_unique<Player>(*this, index));
  }
  // Pending handlers refer to the players and to this object, so the thread must have ended before
  // any member goes. There is no thread to join if SignIn was not called.
  ~Crowd() {
    m_io.stop();
    if (m_thread.joinable()) m_thread.join();
  }

  // Signs every player in, a few at a time; false when one could not be.
  bool SignIn(seconds within) {
    // Starts the first 24 at most; Ready then starts one more for each player who gets in. It is
    // posted so that the players' state is touched on the crowd's thread alone.
    asio::post(m_io, [this] {
      while (m_signingIn < SigningInAtOnce && m_nextToSignIn < m_players.size()) Begin(*m_players[m_nextToSignIn++]);
    });
    m_thread = std::thread([this] {
      // Without the guard, run would return once no operation was pending, and a later StopAsking
      // or ProcessorSeconds would wait for ever on a handler that nobody runs.
      const auto guard = asio::make_work_guard(m_io);
      m_io.run();
    });
    const auto until = steady_clock::now() + within;
    // Ends at the first failure, as the result is false from then on. The pause means that a
    // sign-in time measured around this call may be up to about 50 ms too long.
    while (steady_clock::now() < until) {
      if (m_ready == static_cast<int32_t>(m_players.size()) || m_failed > 0) break;
      std::this_thread::sleep_for(milliseconds(50));
    }
    return m_ready == static_cast<int32_t>(m_players.size()) && m_failed == 0;
  }

  // From now on each player asks once a second, at its own moment of the second.
  void StartAsking() {
    asio::post(m_io, [this] {
      // A fixed seed gives every run the same spread. With 5000 players the requests come at about
      // five a millisecond instead of in one burst each second.
      Random random(7);
      for (const auto& player : m_players) player->AskAfter(milliseconds(random.Next(0, 1000)));
    });
  }
  // The latencies of the answers that came meanwhile, in milliseconds, sorted; and how many requests went unanswered
  // for a second or more, which leaves out those still on their way as the asking stops.
  std::pair<std::vector<double>, size_t> StopAsking() {
    // The handler fills this promise by reference, which holds because the caller blocks on the
    // future until it has run. The crowd's thread must therefore be running, which SignIn sees to.
    std::promise<std::pair<std::vector<double>, size_t>> done;
    asio::post(m_io, [&] {
      std::vector<double> all;
      size_t unanswered = 0;
      const auto overdue = steady_clock::now() - seconds(1);
      for (const auto& player : m_players) {
        // The timer stays armed, but its handler sees this and returns without asking again.
        player->Asking = false;
        all.insert(all.end(), player->Latencies.begin(), player->Latencies.end());
        // A ping sent 1.4 s ago counts and one sent 0.3 s ago does not. A player whose connection
        // has broken may add several.
        unanswered += std::ranges::count_if(player->Sent, [&](const auto sent) { return sent < overdue; });
      }
      done.set_value({std::move(all), unanswered});
    });
    auto result = done.get_future().get();
    std::ranges::sort(result.first);
    return result;
  }
  // The processor time that the crowd's own thread has taken, so that a slow answer can be told from a busy crowd.
  double ProcessorSeconds() {
    std::promise<double> done;
    // This clock belongs to whichever thread reads it, so the reading has to be made in a handler
    // on the crowd's thread.
    asio::post(m_io, [&] {
      timespec used{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
      done.set_value(static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9);
    });
    return done.get_future().get();
  }
  std::string Failure() const { return m_failure; }
  // Counts failures, not players: a broken connection can fail both its read and a write. It goes
  // on counting after the sign-in.
  int32_t Failed() const { return m_failed; }

 private:
  struct Player {
    Player(Crowd& crowd, int32_t index) : Owner(crowd), Index(index), Socket(crowd.m_io), Timer(crowd.m_io) {}

    Crowd& Owner;
    int32_t Index;
    Tcp::socket Socket;
    asio::steady_timer Timer;
    network::TcpNetProtocol::Reader Reader;
    std::array<uint8_t, 16384> Buffer{};
    // The front frame is the one being written. It has to stay here until its write completes,
    // since Asio is given a view of its bytes and not a copy.
    std::deque<PooledBytes> Outgoing;
    bool Asking = false;
    std::deque<steady_clock::time_point> Sent;  // the pings not yet answered, oldest first
    std::vector<double> Latencies;

    std::string Account() const { return Format("crowd-{0}", Index); }

    template <class T>
    void Send(const T& message) {
      // The serialised message is a temporary that lasts to the end of this statement, so its span
      // stays valid while the callback queues the frames.
      network::NetPackage::ToBytes(TableOf<T>(), network::NetMessageSerializer::Serialize(message).Span(), 0, true,
                                   [&](ByteSpan frame) {
                                     Outgoing.push_back(network::TcpNetProtocol::Frame(frame));
                                     return true;
                                   });
      // A single frame in the queue means that no write was under way. Otherwise the handler of
      // the running write goes on to the next frame; two writes at once on one socket could mix
      // their bytes.
      if (Outgoing.size() == 1) Write();
    }
    void Write() {
      asio::async_write(Socket, asio::buffer(Outgoing.front().Span().data(), Outgoing.front().Span().size()),
                        [this](boost::system::error_code error, size_t) {
                          // The failed frame stays at the front, so later calls of Send queue
                          // behind it and start no write.
                          if (error) return Owner.Fail(*this, "a write failed: " + error.message());
                          Outgoing.pop_front();
                          if (!Outgoing.empty()) Write();
                        });
    }
    void Read() {
      Socket.async_read_some(asio::buffer(Buffer), [this](boost::system::error_code error, size_t count) {
        if (error) return Owner.Fail(*this, "the server closed a connection: " + error.message());
        // TCP keeps no message boundaries, so a read may bring part of a frame or several; the
        // connection's own Reader takes the bytes in the order they came.
        const bool framed = Reader.Feed(ByteSpan(Buffer.data(), count), [&](ByteSpan payload) {
          if (const auto package = network::NetPackage::FromBytes(payload, true)) Owner.Heard(*this, *package);
        });
        if (!framed) return Owner.Fail(*this, "a frame was refused");
        // The next read is started from the handler of the last, so one at most is pending and
        // Buffer is not overwritten while Feed looks at it.
        Read();
      });
    }
    // Shares Timer with Retry, and setting a new expiry cancels a pending wait. The two do not
    // meet, because Retry belongs to signing in and Scale starts the asking after SignIn has
    // succeeded.
    void AskAfter(milliseconds delay) {
      Asking = true;
      Timer.expires_after(delay);
      Timer.async_wait([this](boost::system::error_code error) {
        if (error || !Asking) return;
        // Taken before the message is queued, so the latency includes any wait in Outgoing. The
        // next ping does not wait for this one's answer, so a slow server is asked no less often.
        Sent.push_back(steady_clock::now());
        Send(PingReqMsg{duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()});
        AskAfter(seconds(1));
      });
    }
  };

  static int32_t PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

  void Begin(Player& player) {
    ++m_signingIn;
    const int32_t address = player.Index / PlayersPerAddress;
    const asio::ip::address_v4 local(asio::ip::address_v4::bytes_type{127, 0, static_cast<uint8_t>(address / 250),
                                                                      static_cast<uint8_t>(2 + address % 250)});
    boost::system::error_code error;
    player.Socket.open(Tcp::v4(), error);
    // Port 0 leaves the choice of a free port to the kernel. Binding must come before connecting,
    // or the kernel would choose the source address as well.
    if (!error) player.Socket.bind(Tcp::endpoint(local, 0), error);
    if (error) return Fail(player, "a connection could not be made: " + error.message());
    player.Socket.async_connect(Tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<uint16_t>(m_port)),
                                [this, &player](boost::system::error_code failed) {
                                  if (failed) return Fail(player, "a connection was refused: " + failed.message());
                                  player.Read();
                                  Register(player);
                                });
  }
  void Register(Player& player) {
    player.Send(RegistReqMsg{.Account = player.Account(), .Password = "secret-" + player.Account()});
  }
  void SignInAfterRegistering(Player& player) {
    player.Send(LoginReqMsg{.Account = player.Account(), .Password = "secret-" + player.Account()});
  }
  // A busy server is asked again a little later, as a client does.
  void Retry(Player& player, void (Crowd::*step)(Player&)) {
    // The player keeps his place among those signing in while he waits, so a busy server is not
    // given a further player in his stead.
    player.Timer.expires_after(milliseconds(200));
    player.Timer.async_wait([this, &player, step](boost::system::error_code error) {
      if (!error) (this->*step)(player);
    });
  }

  // Each answer calls for the next request: registration, sign-in, entry, and for an account
  // without a player also creation, the default role and a second entry, which ends in Ready.
  // Messages of other types are passed over.
  void Heard(Player& player, const network::NetPackage& package) {
    const RecordTable* type = package.MessageType();
    if (type == &TableOf<PingRspMsg>()) {
      if (player.Sent.empty()) return;
      // Answers are matched to pings by order alone, the oldest first, so this relies on the
      // server answering one connection's pings in turn.
      player.Latencies.push_back(duration<double, std::milli>(steady_clock::now() - player.Sent.front()).count());
      player.Sent.pop_front();
    } else if (type == &TableOf<RegistRspMsg>()) {
      const int32_t code = package.GetMessage<RegistRspMsg>().ErrorCode;
      if (code == EC::SystemBusy) return Retry(player, &Crowd::Register);
      // An account that exists already will do, since its password follows from its name and the
      // sign-in then tests it.
      if (code != EC::Success && code != EC::AccountExists) return Fail(player, Format("registration: {0}", code));
      SignInAfterRegistering(player);
    } else if (type == &TableOf<LoginRspMsg>()) {
      const int32_t code = package.GetMessage<LoginRspMsg>().ErrorCode;
      if (code == EC::SystemBusy) return Retry(player, &Crowd::SignInAfterRegistering);
      if (code != EC::Success) return Fail(player, Format("sign-in: {0}", code));
      player.Send(EnterGameReqMsg{"Game1"});
    } else if (type == &TableOf<EnterGameRspMsg>()) {
      const auto entered = package.GetMessage<EnterGameRspMsg>();
      if (entered.ErrorCode != EC::Success) return Fail(player, Format("entry: {0}", entered.ErrorCode));
      if (!entered.Player) return player.Send(CreatePlayerReqMsg{Format("Crowd{0}", player.Index)});
      Ready();
    } else if (type == &TableOf<CreatePlayerRspMsg>()) {
      const int32_t code = package.GetMessage<CreatePlayerRspMsg>().ErrorCode;
      if (code != EC::Success) return Fail(player, Format("creation: {0}", code));
      player.Send(TakeDefaultRoleReqMsg{});
    } else if (type == &TableOf<TakeDefaultRoleRspMsg>()) {
      player.Send(EnterGameReqMsg{"Game1"});
    }
  }
  // With 100 players, 24 begin at once and the other 76 follow one by one from here, which keeps
  // the number under way at 24 until none are left to start.
  void Ready() {
    --m_signingIn;
    ++m_ready;
    if (m_nextToSignIn < m_players.size()) Begin(*m_players[m_nextToSignIn++]);
  }
  void Fail(Player& player, const std::string& why) {
    // Keeps the reason of the first failure, as those that follow are often its consequences.
    if (m_failed++ == 0) m_failure = Format("player {0}: {1}", player.Index, why);
  }

  // Declared first and so destroyed last, because every player's socket and timer refer to it.
  asio::io_context m_io;
  std::thread m_thread;
  int32_t m_port;
  std::vector<std::unique_ptr<Player>> m_players;
  size_t m_nextToSignIn = 0, m_signingIn = 0;
  // Atomic because SignIn polls them from the caller's thread while the crowd's thread counts.
  std::atomic<int32_t> m_ready = 0, m_failed = 0;
  std::string m_failure;
};

// Fights against robots, one after another, until told to stop.
void Fight(const support::ServerProcess& server, int32_t index, const std::atomic<bool>& stop,
           std::atomic<int32_t>& fought) {
  support::FightFollower fighter(server, Format("Fighter{0}", index));
  // The flag is read between fights, so a fighter told to stop first plays his present fight to
  // its end.
  while (!stop) {
    fighter.StartMatch("Map_Fun_Solo");
    fighter.ClearBoard();
    fighter.UntilState(models::PVPFightStateId::WaitFinalSettleState);
    fighter.Do<QuitFightRspMsg>(QuitFightReqMsg{});
    fighter.Until<NotifyQuitFightMsg>();
    ++fought;
  }
}

void Scale(benchmark::State& state) {
  const auto players = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    support::ShippedTables tables;
    network::NetMessageManager::Instance().Start();
    support::ServerProcess server(support::BriskFights("Board_Picnic", 1'000, R"({"SeriousDuration": 300})"));
    std::atomic<bool> stop = false;
    std::atomic<int32_t> fought = 0;
    std::vector<std::jthread> fights;
    fights.reserve(Fighters);
    for (int32_t index = 0; index < Fighters; ++index) {
      fights.emplace_back([&, index] { Fight(server, index, stop, fought); });
    }
    std::this_thread::sleep_for(seconds(2));
    // Taken with the fights running but before the crowd exists, so that the fights' memory is not
    // charged to the crowd's players.
    const ProcessFigures bare = FiguresOf(server.ProcessId());
    Crowd crowd(server, players);
    const auto signingIn = steady_clock::now();
    // The time allowed grows with the crowd: 61 s for 10 players, 560 s for 5000.
    if (!crowd.SignIn(seconds(60 + players / 10))) {
      // Must come before the break, since leaving the scope joins the fighters' threads, and they
      // run until this flag is set.
      stop = true;
      state.SkipWithError(("Not every player signed in: " + crowd.Failure()).c_str());
      break;
    }
    state.counters["signed_in_per_s"] = players / duration<double>(steady_clock::now() - signingIn).count();
    // Fights finished during the sign-in are left out of the count.
    fought = 0;
    crowd.StartAsking();
    std::this_thread::sleep_for(seconds(2));  // every player has asked once, and the fights have begun
    const ProcessFigures before = FiguresOf(server.ProcessId());
    const double crowdBefore = crowd.ProcessorSeconds();
    const auto start = steady_clock::now();
    std::this_thread::sleep_for(Measured);
    const ProcessFigures after = FiguresOf(server.ProcessId());
    const double elapsed = duration<double>(steady_clock::now() - start).count();
    const double crowdUsed = crowd.ProcessorSeconds() - crowdBefore;
    auto [latencies, unanswered] = crowd.StopAsking();
    stop = true;
    // Destroying the threads joins them, so the count of fights is final when it is read below.
    fights.clear();
    if (latencies.empty()) {
      state.SkipWithError("No answer came.");
      break;
    }
    // The time reported is the measured window alone, without the sign-in and the wait before it.
    state.SetIterationTime(elapsed);
    // A share of one core: 3 s of processor time in 10 s is 30, and a server busy on several cores
    // can pass 100.
    state.counters["processor_percent"] = 100 * (after.ProcessorSeconds - before.ProcessorSeconds) / elapsed;
    // Growth from 200 to 300 MiB with 1000 players makes 102.4 KiB for each.
    state.counters["KiB_per_player"] = 1024 * (after.ResidentMiB - bare.ResidentMiB) / players;
    // The latencies go back to StartAsking, two seconds before the window opened, hence the 2: 100
    // players give about 1200 answers in 12 s, or 100 a second.
    state.counters["answers_per_s"] = static_cast<double>(latencies.size()) / (elapsed + 2);
    state.counters["unanswered"] = static_cast<double>(unanswered);
    state.counters["fights"] = fought.load();
    state.counters["dropped"] = static_cast<double>(crowd.Failed());
    state.counters["crowd_processor_percent"] = 100 * crowdUsed / elapsed;
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["max_ms"] = latencies.back();
    // Of 1200 sorted latencies this takes index 1188, with 11 above it. The index stays below the
    // size for any count but zero, which has been dealt with above.
    Report(state, "p99_ms", latencies[latencies.size() * 99 / 100], MostP99Ms);
  }
}

// Each size runs once, with a server and a crowd of its own.
BENCHMARK(Scale)->Arg(10)->Arg(100)->Arg(1'000)->Arg(5'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
